// q11: a USB flash drive in a clear casing, its cap taken off and lying beside it.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

camera {
  location <0.6, 13, -7.5>
  look_at  <0.45, 0.2, 0.15>
  right x*197/240
  angle 25
}
light_source { <-15, 30, -12> color rgb 1.0
  area_light <5,0,0>, <0,0,5>, 3, 3 adaptive 1 circular orient }
light_source { <20, 20, -15> color rgb 0.45 shadowless }
light_source { <0, 25, 20> color rgb 0.3 shadowless }
background { color rgb <0.92, 0.93, 0.95> }
plane { y, 0 pigment { gradient z color_map { [0 rgb <0.97,0.97,0.98>] [1 rgb <0.86,0.88,0.92>] } scale 14 translate -6*z } finish { ambient 0.12 diffuse 0.72 } }

#declare Clear = material {
  texture {
    pigment { rgbf <0.88, 0.94, 1.0, 0.85> }
    finish { ambient 0 diffuse 0.12 phong 0.9 phong_size 333 reflection { 0.05, 0.3 fresnel on } conserve_energy }
  }
  interior { ior 1.45 }
}
#declare Metal = texture { pigment { rgb <0.78, 0.79, 0.82> } finish { ambient 0.05 diffuse 0.45 phong 0.9 phong_size 200 metallic reflection 0.35 } }
#declare Chip  = texture { pigment { rgb 0.06 } finish { ambient 0.05 diffuse 0.6 phong 0.3 phong_size 33 } }
#declare Board = texture { pigment { rgb <0.05, 0.42, 0.15> } finish { ambient 0.08 diffuse 0.7 phong 0.5 phong_size 100 } }
#declare Gold  = texture { pigment { rgb <0.85, 0.65, 0.25> } finish { ambient 0.08 diffuse 0.5 phong 0.8 phong_size 100 metallic } }

// the drive lies along x: casing from x = 0 to 4.6, plug from 4.6 to 5.8
#declare Drive = union {
  // clear casing, hollow
  difference {
    superellipsoid { <0.3, 0.3> scale <2.3, 0.42, 0.95> translate <2.3, 0.42, 0> }
    superellipsoid { <0.3, 0.3> scale <2.15, 0.3, 0.82> translate <2.35, 0.42, 0> }
    cylinder { <0.45, -1, 0>, <0.45, 2, 0>, 0.2 }                     // lanyard hole
    material { Clear }
  }
  // circuit board inside
  box { <0.8, 0.3, -0.72>, <4.7, 0.38, 0.72> texture { Board } }
  box { <1.3, 0.38, -0.55>, <3.0, 0.55, 0.55> texture { Chip } }      // memory chip
  #declare P = 0;
  #while (P < 8)
    box { <1.45 + P*0.2, 0.36, -0.62>, <1.52 + P*0.2, 0.41, 0.62> texture { Gold } }
    #declare P = P + 1;
  #end
  box { <3.3, 0.38, -0.3>, <3.9, 0.5, 0.3> texture { Chip } }         // controller
  box { <4.05, 0.38, 0.35>, <4.35, 0.48, 0.55> texture { Metal } }    // crystal
  sphere { <1.0, 0.45, 0.45>, 0.09 texture { pigment { rgb <0.2, 0.5, 1> } finish { ambient 0.9 } } }  // lamp
  // USB plug: metal shell with the two square holes, the tongue inside
  difference {
    box { <4.5, 0.2, -0.6>, <5.95, 0.65, 0.6> }
    box { <4.4, 0.26, -0.54>, <6.1, 0.59, 0.54> }
    box { <5.45, 0.5, -0.35>, <5.7, 0.8, -0.12> }
    box { <5.45, 0.5, 0.12>, <5.7, 0.8, 0.35> }
    texture { Metal }
  }
  box { <4.6, 0.26, -0.5>, <5.9, 0.38, 0.5> texture { pigment { rgb 0.95 } finish { ambient 0.1 phong 0.3 phong_size 20 } } }
  #declare P = 0;
  #while (P < 4)
    box { <5.35, 0.38, -0.38 + P*0.24>, <5.85, 0.39, -0.26 + P*0.24> texture { Gold } }
    #declare P = P + 1;
  #end
}
// the cap: a clear hollow sleeve
#declare Cap = difference {
  superellipsoid { <0.3, 0.3> scale <1.0, 0.45, 0.98> translate <1.0, 0.45, 0> }
  box { <0.1, 0.16, -0.68>, <2.5, 0.74, 0.68> }
  material { Clear }
}
object { Drive translate -2.9*x rotate y*-62 translate <-0.2, 0, -0.2> }
object { Cap rotate y*-62 translate <1.55, 0, -2.0> }
