// q01: a computer keyboard in a clear casing with white keys, seen at an angle.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

#declare KeyWhite = pigment { rgb <0.93, 0.93, 0.91> }
#declare KeyFinish = finish { ambient 0.06 diffuse 0.85 phong 0.35 phong_size 50 }

camera {
  location <-4.0, 23.5, -29.0>
  look_at  <0.2, -0.6, 0.3>
  right x*375/222
  angle 38.5
}
light_source { <-20, 40, -30> color rgb 1.05
  area_light <8,0,0>, <0,0,8>, 3, 3 adaptive 1 circular orient }
light_source { <40, 30, -10> color rgb 0.45 shadowless }
light_source { <10, 25, 30> color rgb 0.25 shadowless }

background { color rgb <0.93, 0.94, 0.96> }
plane { y, -1.05
  pigment { gradient z color_map { [0 rgb <0.96,0.96,0.97>] [1 rgb <0.84,0.86,0.90>] } scale 40 translate -10*z }
  finish { ambient 0.1 diffuse 0.75 }
}

// a key cap: lower-left front corner at (X, Z), width W key units
#macro Key(X, Z, W)
  superellipsoid { <0.18, 0.18>
    scale <(W-0.14)/2, 0.2, 0.40>
    translate <X + W/2, 0.34, Z + 0.5>
    pigment { KeyWhite } finish { KeyFinish }
  }
  box { <X+W/2-0.08, 0.0, Z+0.42>, <X+W/2+0.08, 0.2, Z+0.58> pigment { rgb <0.9,0.9,0.9> } }
#end
#macro KeyRow(X0, Z, N)
  #local I = 0;
  #while (I < N) Key(X0 + I, Z, 1) #local I = I + 1; #end
#end

#declare Keys = union {
  // function row
  Key(0, 5.3, 1)
  KeyRow(2, 5.3, 4) KeyRow(6.5, 5.3, 4) KeyRow(11, 5.3, 4)
  KeyRow(15.25, 5.3, 3)
  // number row
  KeyRow(0, 4, 13) Key(13, 4, 2)
  // tab row
  Key(0, 3, 1.5) KeyRow(1.5, 3, 12) Key(13.5, 3, 1.5)
  // caps row
  Key(0, 2, 1.75) KeyRow(1.75, 2, 11) Key(12.75, 2, 2.25)
  // shift row
  Key(0, 1, 2.25) KeyRow(2.25, 1, 10) Key(12.25, 1, 2.75)
  // bottom row
  Key(0, 0, 1.25) Key(1.25, 0, 1.25) Key(2.5, 0, 1.25) Key(3.75, 0, 6.25)
  Key(10, 0, 1.25) Key(11.25, 0, 1.25) Key(12.5, 0, 1.25) Key(13.75, 0, 1.25)
  // navigation block
  KeyRow(15.25, 4, 3) KeyRow(15.25, 3, 3)
  Key(16.25, 1, 1) KeyRow(15.25, 0, 3)
  // numeric pad
  KeyRow(18.5, 4, 4) KeyRow(18.5, 3, 3) KeyRow(18.5, 2, 3) KeyRow(18.5, 1, 3)
  Key(18.5, 0, 2) Key(20.5, 0, 1)
}

// tall keys of the numeric pad (+ and Enter)
#declare TallKey = superellipsoid { <0.18, 0.18> scale <0.43, 0.2, 0.90> pigment { KeyWhite } finish { KeyFinish } }

// clear casing
#declare Clear = material {
  texture {
    pigment { rgbf <0.86, 0.93, 1.0, 0.82> }
    finish { ambient 0.0 diffuse 0.15 phong 0.8 phong_size 250 reflection { 0.06, 0.25 fresnel on } conserve_energy }
  }
  interior { ior 1.45 }
}
#declare Casing = difference {
  superellipsoid { <0.12, 0.12> scale <12.0, 0.55, 3.85> translate <11.25, -0.45, 3.15> }
  box { <-0.25, -0.6, -0.25>, <22.75, 0.3, 6.55> }
  material { Clear }
}
#declare Tray = box { <-0.25, -0.62, -0.25>, <22.75, -0.6, 6.55> material { Clear } }

#declare Board = union {
  box { <0, -0.75, 0>, <22.5, -0.7, 6.3> pigment { rgb <0.05, 0.30, 0.12> } finish { ambient 0.1 phong 0.3 phong_size 20 } }
  box { <15.6, -0.7, 5.0>, <17.6, -0.58, 5.8> pigment { rgb 0.05 } finish { phong 0.4 phong_size 20 } }
  box { <19.2, -0.7, 5.35>, <22.2, -0.6, 6.2> pigment { rgb 0.1 } finish { phong 0.4 phong_size 20 } }
  // copper tracks
  #declare T = 0;
  #while (T < 14)
    box { <0.5 + T*1.6, -0.7, 0.1>, <0.58 + T*1.6, -0.695, 6.1> pigment { rgb <0.75, 0.55, 0.25> } finish { phong 0.6 phong_size 20 metallic } }
    #declare T = T + 1;
  #end
  // three indicator lamps
  sphere { <19.5, -0.35, 5.85>, 0.12 pigment { rgb <0.2, 1.0, 0.3> } finish { ambient 0.9 } }
  sphere { <20.5, -0.35, 5.85>, 0.12 pigment { rgb <0.2, 1.0, 0.3> } finish { ambient 0.9 } }
  sphere { <21.5, -0.35, 5.85>, 0.12 pigment { rgb <0.2, 0.35, 0.2> } finish { ambient 0.2 } }
  // the USB lead leaving the back
}

cylinder { <0, -0.85, 3.2>, <0, -0.85, 40>, 0.2 rotate y*-22 pigment { rgb <0.9, 0.9, 0.9> } finish { phong 0.4 phong_size 20 } }

union {
  object { Keys }
  object { TallKey translate <22.0, 0.34, 3.0> }
  object { TallKey translate <22.0, 0.34, 1.0> }
  object { Casing }
  object { Tray }
  object { Board }
  translate <-11.25, 0, -3.15>
  rotate x*-4
  translate <0, 0.4, 0>
  rotate y*-22
}
