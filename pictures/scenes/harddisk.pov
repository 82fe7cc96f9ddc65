// q06: an opened hard disk drive showing the platter and the head arm.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

camera {
  location <3, 25, -15>
  look_at  <0.3, 0, 0.2>
  right x*236/151
  angle 39
}
light_source { <-20, 50, -25> color rgb 1.0
  area_light <10,0,0>, <0,0,10>, 4, 4 adaptive 1 circular orient }
light_source { <30, 30, -20> color rgb 0.4 shadowless }
sky_sphere { pigment { gradient x color_map {
  [0.0 rgb 0.9] [0.25 rgb 0.9] [0.3 rgb 0.12] [0.5 rgb 0.2] [0.56 rgb 0.95] [0.7 rgb 0.6] [0.78 rgb 0.1] [0.86 rgb 0.8] [1 rgb 0.9] } scale 2 translate -x } }

plane { y, -1.3 pigment { rgb <0.90, 0.91, 0.93> } finish { ambient 0.12 diffuse 0.7 } }

#declare Alu = texture { pigment { rgb <0.72, 0.73, 0.75> } normal { bumps 0.08 scale 0.05 } finish { ambient 0.08 diffuse 0.7 phong 0.35 phong_size 20 metallic 0.5 } }
#declare Steel = texture { pigment { rgb <0.8, 0.8, 0.82> } finish { ambient 0.08 diffuse 0.5 phong 0.8 phong_size 100 reflection 0.25 metallic } }
#declare Mirror = texture { pigment { rgb <0.8, 0.82, 0.88> } finish { ambient 0.0 diffuse 0.05 phong 0.9 phong_size 500 reflection { 0.85 } metallic } }
#declare Black = texture { pigment { rgb 0.06 } finish { ambient 0.05 diffuse 0.6 phong 0.4 phong_size 50 } }

// base casting 14.7 x 10.2, the drive lies with its long side along x
#declare BaseW = 7.35; #declare BaseD = 5.1;
difference {
  superellipsoid { <0.08, 0.08> scale <BaseW, 1.3, BaseD> }
  superellipsoid { <0.08, 0.2> scale <BaseW - 0.35, 1.2, BaseD - 0.35> translate y*1.0 }
  texture { Alu }
}
// screw holes round the rim
#macro Screw(X, Z)
  union {
    cylinder { <X, 1.25, Z>, <X, 1.36, Z>, 0.22 }
    box { <X - 0.16, 1.34, Z - 0.03>, <X + 0.16, 1.37, Z + 0.03> texture { Black } }
    texture { Steel }
  }
#end
Screw(-7.1, -4.85) Screw(7.1, -4.85) Screw(-7.1, 4.85) Screw(7.1, 4.85) Screw(0, 4.9) Screw(0, -4.9)

// platter
#declare PX = -2.0; #declare PZ = 0.0;
cylinder { <PX, -0.2, PZ>, <PX, -0.1, PZ>, 4.75 texture { Mirror } }
// hub and clamp with six screws
cylinder { <PX, -0.1, PZ>, <PX, 0.25, PZ>, 1.6 texture { Steel } }
cylinder { <PX, 0.25, PZ>, <PX, 0.32, PZ>, 1.25 texture { Steel } }
#declare S = 0;
#while (S < 6)
  cylinder { <1.0, 0.3, 0>, <1.0, 0.42, 0>, 0.14 rotate y*(S*60) translate <PX, 0, PZ> texture { Black } }
  #declare S = S + 1;
#end
cylinder { <PX, 0.3, PZ>, <PX, 0.45, PZ>, 0.35 texture { Steel } }

// actuator: pivot near the lower right corner, arm reaching across the platter
#declare AX = 4.8; #declare AZ = -3.0;
union {
  cylinder { <0, -0.4, 0>, <0, 0.6, 0>, 0.75 texture { Steel } }
  cylinder { <0, 0.6, 0>, <0, 0.7, 0>, 0.4 texture { Black } }
  // arm: a flat tapering plate
  prism { linear_sweep linear_spline 0.05, 0.2, 5, <0, -0.6>, <-5.6, -0.18>, <-5.6, 0.18>, <0, 0.6>, <0, -0.6> texture { Steel } }
  // slider and head at the tip
  box { <-5.6, -0.02, -0.18>, <-5.1, 0.05, 0.18> texture { Black } }
  // coil carrier behind the pivot
  prism { linear_sweep linear_spline 0.05, 0.25, 5, <0.3, -0.6>, <2.2, -1.1>, <2.2, 1.1>, <0.3, 0.6>, <0.3, -0.6> texture { Black } }
  prism { linear_sweep linear_spline 0.26, 0.3, 5, <0.7, -0.4>, <1.8, -0.75>, <1.8, 0.75>, <0.7, 0.4>, <0.7, -0.4> pigment { rgb <0.72, 0.45, 0.15> } finish { phong 0.6 phong_size 20 metallic } }
  rotate y*2
  translate <AX, 0.3, AZ>
}
// magnet plate over the coil
union {
  prism { linear_sweep linear_spline 0.5, 0.65, 5, <5.2, -4.7>, <7.0, -4.7>, <7.0, -0.6>, <5.6, -1.0>, <5.2, -4.7> }
  texture { pigment { rgb <0.55, 0.56, 0.6> } finish { ambient 0.08 diffuse 0.6 phong 0.7 phong_size 100 metallic } }
}
// flex cable ribbon to the connector
box { <3.0, -0.1, -4.7>, <4.2, -0.05, -3.0> pigment { rgb <0.85, 0.55, 0.1> } finish { phong 0.6 phong_size 20 } }
box { <2.8, -0.3, -4.75>, <4.5, 0.3, -4.4> texture { Black } }
// filter and latch
box { <-6.6, -0.3, -4.5>, <-5.6, 0.2, -3.9> pigment { rgb 0.95 } }
