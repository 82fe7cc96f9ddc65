// q05: a small yellow handheld GPS receiver lying in a wet green meadow.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
// Grass positions come from a fixed arithmetic hash of the blade number, not from random numbers.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

camera {
  location <2, 25, -17>
  look_at  <-0.6, 1.8, 1.9>
  right x*160/120
  angle 37
}
light_source { <-30, 60, -20> color rgb <1.0, 0.98, 0.94>
  area_light <10,0,0>, <0,0,10>, 4, 4 adaptive 1 circular orient }
light_source { <30, 40, -40> color rgb <0.35, 0.38, 0.42> shadowless }
background { color rgb <0.85, 0.9, 0.95> }

// ---- the meadow ----
plane { y, 0
  texture {
    pigment { bozo color_map { [0 rgb <0.10, 0.28, 0.05>] [0.5 rgb <0.18, 0.42, 0.08>] [1 rgb <0.12, 0.33, 0.06>] } scale 0.6 }
    normal { bumps 0.6 scale 0.3 }
    finish { ambient 0.08 diffuse 0.7 phong 0.6 phong_size 100 }
  }
}
#declare GrassTex1 = texture { pigment { rgb <0.16, 0.45, 0.07> } finish { ambient 0.08 diffuse 0.75 phong 0.7 phong_size 125 } }
#declare GrassTex2 = texture { pigment { rgb <0.26, 0.55, 0.10> } finish { ambient 0.08 diffuse 0.75 phong 0.7 phong_size 125 } }
#declare GrassTex3 = texture { pigment { rgb <0.10, 0.34, 0.05> } finish { ambient 0.08 diffuse 0.75 phong 0.7 phong_size 125 } }
#macro H(I, S) mod(abs(sin(I*12.9898 + S*78.233))*43758.5453, 1) #end
union {
  #declare N = 4000;
  #declare I = 1;
  #while (I <= N)
    #declare U = H(I, 1);
    #declare V = H(I, 2);
    #declare W = H(I, 3);
    #declare Px = -22 + 46*U;
    #declare Pz = -14 + 32*V;
    #declare Ht = 1.6 + 2.2*W;
    #declare Lean = <H(I, 4)-0.5, 0, H(I, 5)-0.5>*1.8;
    cone { <Px, 0, Pz>, 0.09, <Px, Ht, Pz> + Lean, 0.0
      #if (W < 0.33) texture { GrassTex1 } #else #if (W < 0.66) texture { GrassTex2 } #else texture { GrassTex3 } #end #end }
    #declare I = I + 1;
  #end
}
// water drops on the grass
#declare Drop = material { texture { pigment { rgbf <0.95, 1, 0.95, 0.95> } finish { ambient 0 diffuse 0.05 phong 1 phong_size 1000 reflection { 0.05, 0.4 fresnel on } conserve_energy } } interior { ior 1.33 } }
union {
  #declare I = 1;
  #while (I <= 120)
    #declare U = mod(I*0.7548776662 + 0.13, 1);
    #declare V = mod(I*0.5698402910 + 0.37, 1);
    sphere { <-18 + 36*U, 0.25 + 1.2*mod(I*0.618034,1), -12 + 26*V>, 0.14 scale <1, 0.8, 1> }
    #declare I = I + 1;
  #end
  material { Drop }
}

// ---- the receiver ----
#declare Yellow = texture { pigment { rgb <0.98, 0.78, 0.05> } finish { ambient 0.08 diffuse 0.75 phong 0.6 phong_size 100 } }
#declare Grey   = texture { pigment { rgb 0.12 } finish { ambient 0.06 diffuse 0.6 phong 0.5 phong_size 100 } }
#declare Rubber = texture { pigment { rgb 0.22 } finish { ambient 0.06 diffuse 0.7 phong 0.2 phong_size 20 } }

#declare Screen = box { <-1.8, -2.3, -0.01>, <1.8, 2.3, 0.01>
  texture {
    pigment { rgb <0.70, 0.78, 0.62> }
    finish { ambient 0.35 diffuse 0.6 phong 0.3 phong_size 20 }
  }
}
// map drawn on the screen: roads, a river, the track and the arrow
#declare MapInk = texture { pigment { rgb <0.12, 0.15, 0.12> } finish { ambient 0.3 diffuse 0.5 } }
#declare Map = union {
  box { <-1.8, 0.55, -0.03>, <1.8, 0.7, 0> rotate z*12 texture { MapInk } }
  box { <-0.75, -2.3, -0.03>, <-0.6, 2.3, 0> rotate z*-8 texture { MapInk } }
  box { <0.4, -2.3, -0.03>, <0.5, 0.7, 0> texture { MapInk } }
  box { <-1.8, -1.3, -0.03>, <1.8, -1.18, 0> rotate z*-20 pigment { rgb <0.2, 0.35, 0.8> } finish { ambient 0.4 } }
  // track: dotted line
  #declare K = 0;
  #while (K < 7)
    box { <-0.07, -0.07, -0.04>, <0.07, 0.07, 0> translate <1.3 - K*0.38, -1.9 + K*0.32 + 0.05*K*K, 0> texture { MapInk } }
    #declare K = K + 1;
  #end
  prism { linear_sweep linear_spline 0, 0.05, 4, <0, 0.35>, <0.22, -0.25>, <-0.22, -0.25>, <0, 0.35>
          rotate -x*90 translate <-1.15, 0.25, -0.05> pigment { rgb <0.9, 0.1, 0.1> } finish { ambient 0.5 } }
  // top status bar
  box { <-1.8, 1.9, -0.03>, <1.8, 2.3, 0> texture { MapInk } }
}

#declare Receiver = union {
  // yellow body: front face at z = -1.5
  superellipsoid { <0.35, 0.35> scale <2.8, 5.6, 1.5> texture { Yellow } }
  // dark front plate
  superellipsoid { <0.3, 0.3> scale <2.3, 4.6, 0.2> translate <0, 0.6, -1.42> texture { Grey } }
  object { Screen translate <0, 1.7, -1.63> }
  object { Map translate <0, 1.7, -1.63> }
  // keys below the screen
  superellipsoid { <0.5, 0.5> scale <0.5, 0.35, 0.15> translate <-1.1, -1.7, -1.62> texture { Rubber } }
  superellipsoid { <0.5, 0.5> scale <0.5, 0.35, 0.15> translate < 1.1, -1.7, -1.62> texture { Rubber } }
  cylinder { <0, -2.6, -1.55>, <0, -2.6, -1.75>, 0.6 texture { Rubber } }
  superellipsoid { <0.5, 0.5> scale <0.5, 0.35, 0.15> translate <-1.1, -3.4, -1.62> texture { Rubber } }
  superellipsoid { <0.5, 0.5> scale <0.5, 0.35, 0.15> translate < 1.1, -3.4, -1.62> texture { Rubber } }
  // side keys
  box { <-2.95, 1.0, -0.5>, <-2.6, 2.2, 0.5> texture { Rubber } }
  box { <-2.95, -0.8, -0.5>, <-2.6, 0.4, 0.5> texture { Rubber } }
  box { < 2.6, 1.2, -0.5>, < 2.95, 2.8, 0.5> texture { Rubber } }
  // stubby antenna
  cylinder { <1.6, 4.8, 0>, <1.6, 7.6, 0>, 0.55 texture { Rubber } }
  sphere { <1.6, 7.6, 0>, 0.55 texture { Rubber } }
  // drops on the case
  sphere { <-1.7, -4.4, -1.55>, 0.16 scale <1, 1, 0.5> material { Drop } }
  sphere { < 1.9, -0.2, -1.5>, 0.12 scale <1, 1, 0.5> material { Drop } }
  sphere { <-0.5, 3.9, -1.62>, 0.1 scale <1, 1, 0.5> material { Drop } }
  sphere { < 0.9, 0.6, -1.67>, 0.09 scale <1, 1, 0.5> material { Drop } }
}
// lying face up, a little propped on the grass
object { Receiver rotate x*72 rotate y*-32 translate <0.5, 2.2, 0.5> }
