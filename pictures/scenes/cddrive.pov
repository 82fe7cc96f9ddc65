// q02: the front of a CD drive built into a computer case, tray open with a disc, and its buttons.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

#declare CaseGrey = texture { pigment { rgb <0.80, 0.80, 0.78> } finish { ambient 0.08 diffuse 0.8 phong 0.25 phong_size 33 } }
#declare Bezel    = texture { pigment { rgb <0.86, 0.86, 0.84> } finish { ambient 0.08 diffuse 0.8 phong 0.3 phong_size 50 } }
#declare DarkPlastic = texture { pigment { rgb 0.07 } finish { ambient 0.05 diffuse 0.6 phong 0.5 phong_size 100 } }

camera {
  location <15, 12, -32>
  look_at  <-2.0, -0.9, -5.0>
  right x*160/120
  angle 36
}
light_source { <-25, 45, -40> color rgb 1.0
  area_light <8,0,0>, <0,8,0>, 4, 4 adaptive 1 circular orient }
light_source { <30, 20, -30> color rgb 0.45 shadowless }
light_source { <0, -10, -40> color rgb 0.15 shadowless }
background { color rgb <0.92, 0.93, 0.95> }

// front panel of the case: a slab facing -z, with the bay openings
difference {
  box { <-10, -22, 0>, <10, 16, 20> }
  box { <-7.5, 0.0, -1>, <7.5, 4.3, 5> }      // top bay (drive)
  box { <-7.5, -4.6, -1>, <7.5, -0.3, 5> }    // second bay (blank)
  box { <-5.0, -7.6, -1>, <5.0, -5.4, 5> }    // 3.5-inch bay
  texture { CaseGrey }
}
// ribs between the bays
box { <-7.5, -0.32, -0.05>, <7.5, 0.02, 0.3> texture { CaseGrey } }

// blank covers
box { <-7.45, -4.55, -0.15>, <7.45, -0.35, 1> texture { Bezel } }
box { <-4.95, -7.55, -0.15>, <4.95, -5.45, 1> texture { Bezel } }
// air slits low on the panel
#declare I = 0;
#while (I < 8)
  box { <-6, -12 - I*0.9, -0.02>, <6, -11.6 - I*0.9, 0.2> pigment { rgb 0.25 } }
  #declare I = I + 1;
#end
// power button and lamp
cylinder { <0, -17.5, -0.4>, <0, -17.5, 0.1>, 1.3 texture { Bezel } }
sphere { <3.5, -17.5, 0>, 0.3 pigment { rgb <0.2, 1, 0.3> } finish { ambient 1 } }

// ---- the drive ----
// bezel with the tray slot on the left and the button column on the right
difference {
  box { <-7.45, 0.05, -0.4>, <7.45, 4.25, 1> }
  box { <-7.0, 1.2, -1>, <5.8, 3.3, 0> }
  texture { Bezel }
}
box { <-7.0, 1.2, -0.1>, <5.8, 3.3, 0.2> texture { DarkPlastic } }   // dark inside of the slot
box { <-7.2, 0.45, -0.42>, <5.6, 0.5, -0.38> pigment { rgb 0.55 } }  // seam line

// button column
box { <6.05, 1.25, -0.65>, <7.15, 2.05, -0.2> texture { Bezel } finish { phong 0.6 phong_size 20 } }           // eject
box { <6.05, 1.25, -0.66>, <7.15, 1.32, -0.2> pigment { rgb 0.55 } }
prism { linear_sweep linear_spline 0, 1, 4, <6.35, 1.75>, <6.85, 1.75>, <6.6, 1.95>, <6.35, 1.75>
        rotate -x*90 scale <1, 1, 0.05> translate -0.67*z pigment { rgb 0.25 } }                    // eject sign
box { <6.35, 1.55, -0.67>, <6.85, 1.62, -0.6> pigment { rgb 0.25 } }
box { <6.3, 2.6, -0.5>, <6.9, 2.85, -0.2> pigment { rgb <0.1, 0.9, 0.2> } finish { ambient 0.9 } }  // busy lamp
cylinder { <6.6, 3.55, -0.41>, <6.6, 3.55, 0>, 0.32 pigment { rgb 0.05 } }                          // phones socket
cylinder { <6.6, 3.55, -0.42>, <6.6, 3.55, 0>, 0.16 pigment { rgb 0.6 } finish { metallic phong 0.8 phong_size 20 } }
box { <-6.6, 0.6, -0.5>, <-5.2, 1.0, -0.3> texture { Bezel } finish { phong 0.6 phong_size 20 } }            // play button
box { <-4.8, 0.6, -0.5>, <-3.4, 1.0, -0.3> texture { Bezel } finish { phong 0.6 phong_size 20 } }            // skip button

// the open tray with the disc
#declare TrayZ = -13.0;
#declare DiscZ = -6.9;
union {
  difference {
    box { <-6.3, 1.75, TrayZ>, <6.3, 2.5, 0.5> }
    cylinder { <0, 2.2, DiscZ>, <0, 3, DiscZ>, 6.15 }   // disc recess
    cylinder { <0, 2.0, DiscZ>, <0, 3, DiscZ>, 4.1 }    // small disc recess
    box { <-1.0, 1.0, DiscZ>, <1.0, 3, -0.3> }          // opening for the laser
    texture { DarkPlastic }
  }
  box { <-6.38, 1.25, TrayZ - 0.35>, <6.38, 3.25, TrayZ> texture { Bezel } }   // tray front
  cylinder { <0, 1.9, DiscZ>, <0, 2.35, DiscZ>, 1.1 pigment { rgb 0.15 } finish { phong 0.4 phong_size 20 } }  // spindle
  difference {
    cylinder { <0, 2.25, DiscZ>, <0, 2.37, DiscZ>, 6.0 }
    cylinder { <0, 2, DiscZ>, <0, 3, DiscZ>, 0.75 }
    texture {
      pigment { cylindrical color_map { [0 rgb <0.85,0.86,0.9>] [0.84 rgb <0.85,0.86,0.9>] [0.88 rgb <0.7,0.72,0.75>] [1 rgb <0.7,0.72,0.75>] } scale 6 translate DiscZ*z }
      finish { ambient 0.1 diffuse 0.6 phong 0.9 phong_size 333 reflection 0.2 metallic }
    }
    texture {
      pigment { radial frequency 3 color_map { [0.00 rgbt <0.95,0.55,0.55,0.45>] [0.17 rgbt <0.95,0.92,0.55,0.45>] [0.33 rgbt <0.55,0.95,0.6,0.45>] [0.50 rgbt <0.55,0.85,0.95,0.45>] [0.67 rgbt <0.7,0.6,0.95,0.45>] [0.83 rgbt <0.9,0.9,0.92,0.8>] [1.00 rgbt <0.95,0.55,0.55,0.45>] } translate DiscZ*z }
      finish { ambient 0.1 diffuse 0.55 phong 0.6 phong_size 100 }
    }
  }
  translate -0.6*x
}
