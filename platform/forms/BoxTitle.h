#pragma once

class QFont;
class QString;

// How wide a message box is at least, so that its title shows whole in its
// frame, in the box's own pixels: the title in a title bar's font at its
// largest (the window managers' themes use 8 to 11 points, bold), with room
// on either side for three frame buttons of 24 pixels, as a title stands
// centred between the buttons on its left and those on its right. For the
// message boxes and for their tests.
int BoxTitleRoom(const QFont& boxFont, const QString& title);
