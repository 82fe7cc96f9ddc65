// q07: a desktop joystick: a handle with buttons on a round base.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

camera {
  location <10, 22, -27>
  look_at  <0, 6.0, -0.8>
  angle 46
}
light_source { <-25, 45, -30> color rgb 1.0
  area_light <8,0,0>, <0,8,0>, 4, 4 adaptive 1 circular orient }
light_source { <30, 20, -20> color rgb 0.45 shadowless }
light_source { <0, 30, 30> color rgb 0.3 shadowless }
background { color rgb <0.93, 0.94, 0.96> }
plane { y, 0 pigment { gradient z color_map { [0 rgb <0.96,0.96,0.97>] [1 rgb <0.86,0.87,0.9>] } scale 40 translate -15*z } finish { ambient 0.12 diffuse 0.7 } }

#declare Body  = texture { pigment { rgb <0.16, 0.17, 0.19> } finish { ambient 0.06 diffuse 0.7 phong 0.5 phong_size 67 } }
#declare Grip  = texture { pigment { rgb <0.10, 0.10, 0.11> } normal { bumps 0.25 scale 0.08 } finish { ambient 0.05 diffuse 0.7 phong 0.25 phong_size 25 } }
#declare Silver = texture { pigment { rgb <0.72, 0.74, 0.78> } finish { ambient 0.06 diffuse 0.6 phong 0.8 phong_size 100 metallic reflection 0.1 } }
#declare Red   = texture { pigment { rgb <0.85, 0.06, 0.05> } finish { ambient 0.08 diffuse 0.7 phong 0.7 phong_size 100 } }
#declare Blue  = texture { pigment { rgb <0.08, 0.25, 0.85> } finish { ambient 0.08 diffuse 0.7 phong 0.7 phong_size 100 } }
#declare Yell  = texture { pigment { rgb <0.95, 0.75, 0.05> } finish { ambient 0.08 diffuse 0.7 phong 0.7 phong_size 100 } }
#declare Green = texture { pigment { rgb <0.1, 0.7, 0.2> } finish { ambient 0.08 diffuse 0.7 phong 0.7 phong_size 100 } }

// round base: a flattened dome on a short drum
union {
  cylinder { <0, 0, 0>, <0, 0.9, 0>, 7.0 }
  torus { 6.4, 0.6 translate y*0.9 }
  intersection { sphere { 0, 1 scale <6.6, 2.6, 6.6> } plane { -y, 0 } translate y*0.9 }
  texture { Body }
}
cylinder { <0, 0, 0>, <0, 0.25, 0>, 7.05 texture { Silver } }   // silver foot ring
// buttons on the base, in an arc at the front
#macro BaseButton(Ang, Tex)
  union {
    cylinder { <0, 0, 0>, <0, 0.45, 0>, 0.75 }
    sphere { <0, 0.45, 0>, 0.75 scale <1, 0.35, 1> }
    texture { Tex }
    translate <0, 2.45, -4.8>
    rotate y*Ang
  }
#end
BaseButton(-40, Red) BaseButton(-15, Blue) BaseButton(15, Yell) BaseButton(40, Green)
// throttle slider on the right
box { <4.8, 2.0, -0.8>, <5.6, 2.4, 2.0> rotate z*-14 texture { Silver } }

// rubber boot around the stick
union {
  cone { <0, 3.2, 0>, 2.0, <0, 4.7, 0>, 0.9 }
  torus { 1.7, 0.3 translate y*3.5 }
  torus { 1.35, 0.28 translate y*4.0 }
  texture { Grip }
}

// the handle: a curved grip, leaning slightly towards the viewer
union {
  // shaft
  cylinder { <0, 3.5, 0>, <0, 5.5, 0>, 0.55 texture { Silver } }
  // grip: blob of spheres gives a rounded, tapering shape
  blob {
    threshold 0.5
    cylinder { <0, 5.0, 0>, <0, 11.8, 0.3>, 2.5, 1 }
    sphere { <0, 12.2, 0.4>, 3.0, 1 }
    sphere { <0, 8.2, 0.9>, 2.8, 0.7 }        // palm rest at the back
    texture { Grip }
  }
  // red trigger at the front
  intersection {
    superellipsoid { <0.4, 0.4> scale <0.55, 0.9, 0.6> }
    plane { z, 0.2 }
    rotate x*-15
    translate <0, 10.6, -1.35>
    texture { Red }
  }
  // top: a fire button and a hat switch
  union {
    cylinder { <0, 0, 0>, <0, 0.55, 0>, 0.6 }
    sphere { <0, 0.55, 0>, 0.6 scale <1, 0.4, 1> }
    texture { Red }
    rotate x*-20 translate <-0.7, 13.65, -0.35>
  }
  union {
    cylinder { <0, 0, 0>, <0, 0.7, 0>, 0.28 texture { Silver } }
    sphere { <0, 0.8, 0>, 0.5 scale <1, 0.6, 1> texture { Body } }
    rotate x*-20 translate <0.75, 13.6, -0.2>
  }
  rotate x*-6
}
