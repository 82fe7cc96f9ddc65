#pragma once

#include <QString>

class QWidget;

// What a screen reader is told of the windows beyond what Qt tells it, so
// that it presents a window whole when it comes up and reads every text of
// it on request. The description is kept up whether or not assistive
// technology listens (Describe runs on every caption change); the
// announcements and the visible states are sent only while it does.
namespace screen_reader {

// The accessible names of the controls that show no text of their own.
inline constexpr const char* EntryName = "Válasz";
inline constexpr const char* PictureName = "Kép";

// The window's texts, its labels' captions in reading order (by line from
// the top, each line from the left), become its accessible description,
// which a screen reader speaks after the title whenever the window is
// activated. Called whenever a caption of the window changes.
void Describe(QWidget& window);

// The window has become the active one, as it is shown or once a message
// box over it is closed: with Qt 6.8 and later its title and `texts` (its
// description where not given) are announced, which a screen reader speaks
// whether or not the focus lands on a control at once (Orca 48 then often
// presents only the control). Qt 6.4 has no announcements; the description
// stands alone there.
void Activated(QWidget& window, const QString& texts = {});

// `widget` and its shown descendants are visible now. Qt tells only
// "showing" when a widget is shown, so a screen reader that looked at a
// control while its window was hidden would keep it "not visible" and leave
// it out when it reads the window.
void Shown(QWidget& widget);

}  // namespace screen_reader
