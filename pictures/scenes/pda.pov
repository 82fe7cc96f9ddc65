// q10: a handheld PDA standing upright, colour touch screen above a row of keys.
// Own scene of the project (GPL-3.0-or-later). No include files are used.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

camera {
  location <7, 9, -40>
  look_at  <-0.35, 5.1, 0>
  right x*150/289
  angle 14.2
}
light_source { <-25, 40, -40> color rgb 1.0
  area_light <8,0,0>, <0,8,0>, 4, 4 adaptive 1 circular orient }
light_source { <30, 15, -30> color rgb 0.45 shadowless }
light_source { <0, 20, 30> color rgb 0.35 shadowless }
background { color rgb <0.88, 0.89, 0.92> }
plane { y, 0 pigment { gradient z color_map { [0 rgb <0.95,0.95,0.96>] [1 rgb <0.88,0.89,0.92>] } scale 30 translate -10*z } finish { ambient 0.12 diffuse 0.7 phong 0.2 phong_size 20 reflection 0.05 } }

#declare Silver = texture { pigment { rgb <0.74, 0.76, 0.8> } finish { ambient 0.06 diffuse 0.65 phong 0.7 phong_size 100 metallic reflection 0.08 } }
#declare Dark   = texture { pigment { rgb 0.10 } finish { ambient 0.05 diffuse 0.6 phong 0.6 phong_size 125 } }
#declare Key    = texture { pigment { rgb <0.55, 0.58, 0.64> } finish { ambient 0.06 diffuse 0.6 phong 0.8 phong_size 100 metallic } }
#macro Lit(C) texture { pigment { rgb C } finish { ambient 0.75 diffuse 0.25 phong 0.3 phong_size 100 } } #end

// screen contents, in the plane z = 0, 5.6 wide and 7.4 tall, centred on the origin
#declare ScreenImage = union {
  box { <-2.8, -3.7, 0>, <2.8, 3.7, 0.02> Lit(<0.92, 0.95, 1.0>) }              // white desktop
  box { <-2.8, 3.05, -0.01>, <2.8, 3.7, 0.02> Lit(<0.10, 0.30, 0.75>) }          // title bar
  box { <-2.6, 3.25, -0.02>, <-1.2, 3.5, 0.02> Lit(<0.9, 0.95, 1>) }             // title text bar
  box { <1.6, 3.25, -0.02>, <2.6, 3.5, 0.02> Lit(<0.9, 0.95, 1>) }               // clock
  box { <-2.8, -3.7, -0.01>, <2.8, -3.1, 0.02> Lit(<0.80, 0.83, 0.88>) }         // menu bar
  box { <-2.6, -3.55, -0.02>, <-1.6, -3.25, 0.02> Lit(<0.35, 0.38, 0.45>) }
  box { <1.9, -3.55, -0.02>, <2.6, -3.25, 0.02> Lit(<0.35, 0.38, 0.45>) }
  // grid of program icons, 3 across and 4 down, each with a caption line
  #declare Cols = array[12] {
    <0.95, 0.25, 0.15>, <0.15, 0.65, 0.25>, <0.20, 0.45, 0.95>,
    <0.98, 0.70, 0.10>, <0.60, 0.25, 0.80>, <0.10, 0.70, 0.80>,
    <0.90, 0.40, 0.60>, <0.45, 0.75, 0.15>, <0.95, 0.50, 0.10>,
    <0.25, 0.30, 0.65>, <0.80, 0.15, 0.25>, <0.20, 0.60, 0.55> }
  #declare R = 0;
  #while (R < 4)
    #declare C = 0;
    #while (C < 3)
      #declare Cx = -1.8 + C*1.8;
      #declare Cy = 2.05 - R*1.5;
      superellipsoid { <0.35, 0.35> scale <0.5, 0.5, 0.01> translate <Cx, Cy + 0.15, -0.02> Lit(Cols[R*3 + C]) }
      box { <Cx - 0.45, Cy - 0.58, -0.02>, <Cx + 0.45, Cy - 0.5, 0.02> Lit(<0.3, 0.3, 0.35>) }
      #declare C = C + 1;
    #end
    #declare R = R + 1;
  #end
}

#declare W = 3.8;   // half width
#declare H = 6.3;   // half height
#declare PDA = union {
  // silver body, front face at z = -0.8
  superellipsoid { <0.22, 0.3> scale <W, H, 0.8> texture { Silver } }
  // dark front panel
  superellipsoid { <0.15, 0.15> scale <W - 0.3, H - 0.3, 0.1> translate <0, 0, -0.78> texture { Dark } }
  // screen
  box { <-2.95, -3.85, -0.92>, <2.95, 3.85, -0.88> Lit(<0.02, 0.02, 0.03>) }
  object { ScreenImage translate <0, 1.75, -0.93> }
  // glass over the screen
  box { <-3.1, -2.2, -0.97>, <3.1, 5.75, -0.94> texture { pigment { rgbf <1, 1, 1, 0.97> } finish { ambient 0 diffuse 0 phong 0.8 phong_size 500 reflection 0.05 } } }
  // row of keys under the screen: two on each side of a round direction pad
  #macro AppKey(X)
    superellipsoid { <0.6, 0.6> scale <0.45, 0.45, 0.16> translate <X, -4.3, -0.9> texture { Key } }
  #end
  AppKey(-2.9) AppKey(-1.85) AppKey(1.85) AppKey(2.9)
  cylinder { <0, -4.3, -0.85>, <0, -4.3, -1.02>, 0.85 texture { Key } }
  cylinder { <0, -4.3, -1.0>, <0, -4.3, -1.06>, 0.3 texture { Silver } }
  // speaker slot and lamp at the top
  box { <-0.8, 5.9, -0.9>, <0.8, 6.0, -0.85> pigment { rgb 0.3 } }
  sphere { <-2.9, 5.95, -0.85>, 0.1 Lit(<0.2, 1, 0.3>) }
  // stylus in its slot at the top right
  cylinder { <3.0, H - 0.5, 0.2>, <3.0, H + 0.7, 0.2>, 0.18 texture { Dark } }
  cylinder { <3.0, H + 0.7, 0.2>, <3.0, H + 0.9, 0.2>, 0.2 texture { Silver } }
}
// standing on its lower edge, leaning back a little
object { PDA translate y*H rotate x*6 rotate y*-12 }
