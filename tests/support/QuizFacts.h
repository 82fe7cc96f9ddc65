#pragma once

// What the tests and the benchmarks know of the quiz from outside, stated
// once: the answers a pupil who knows them types, the texts the program
// shows, and the windows as they are laid out. The catalogue test keeps its
// own list of every accepted answer.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace facts {

// One accepted answer of each question, 1 to 11, in UTF-8.
inline constexpr const char* CorrectAnswers[11]{
    "billentyűzet", "cd író",     "fülhallgató", "floppy", "GPS",      "merevlemez egység",
    "botkormány",   "képernyő", "nyomtató",    "PDA",    "pen drive"};

inline QString CorrectAnswer(int question) { return QString::fromUtf8(CorrectAnswers[question - 1]); }

// The verdict box: its title and its two texts.
inline constexpr const char* BoxTitle = "szamitogep";
inline constexpr const char* Accepted = "jó válasz";
inline constexpr const char* Rejected = "nem jó válasz";

// The ratings in the result window, from the lowest scores up.
inline constexpr const char* WeakRating = "Ez elég gyenge eredmény!";
inline constexpr const char* PracticeRating = "Gyakorolj még!";
inline constexpr const char* GoodRating = "Jó eredmény";
inline constexpr const char* ExcellentRating = "Kiváló";

// The start window's background, as a QRgb: red 58, green 110, blue 165.
inline constexpr unsigned StartColour = 0xFF3A6EA5;

// Every window's outer size, frame included, and every button's size.
inline constexpr QSize FrameSize{696, 480};
inline constexpr QSize ButtonSize{75, 25};

struct Window {
  const char* caption;  // the title, in UTF-8
  QPoint place;         // designed top-left corner of the outer frame
  QPoint button;        // "Kezd", "Kész" or "Vége": top-left in the client area
  QPoint next;          // "Tovább", in a question window
  QRect picture;        // the picture box, in a question window
  bool nextFirst;       // "Tovább" comes before the entry in the tab order
};

// The windows in the order they come, Form1 to Form13: the start window
// (0), the questions (1 to 11) and the result window (12).
inline constexpr Window AllWindows[13]{
    {"Számítógép", {192, 114}, {520, 368}, {}, {}, false},
    {"Első", {114, 112}, {440, 384}, {552, 384}, {96, 24, 417, 209}, false},
    {"Második", {114, 112}, {344, 360}, {480, 360}, {248, 72, 161, 121}, false},
    {"harmadik", {114, 112}, {440, 368}, {584, 368}, {176, 72, 217, 129}, true},
    {"Negyedik", {199, 112}, {424, 392}, {570, 392}, {200, 16, 249, 241}, false},
    {"Ötödik", {114, 112}, {456, 400}, {560, 400}, {280, 64, 145, 129}, true},
    {"Hatodik", {114, 112}, {424, 392}, {552, 392}, {208, 72, 241, 153}, true},
    {"Hetedik", {192, 114}, {456, 392}, {586, 392}, {224, 24, 201, 209}, true},
    {"Nyolcadik", {114, 112}, {472, 400}, {578, 400}, {256, 40, 153, 153}, false},
    {"Kilencedik", {114, 112}, {448, 392}, {568, 392}, {240, 16, 169, 185}, false},
    {"Tizedik", {114, 114}, {432, 384}, {570, 384}, {248, 16, 161, 289}, true},
    {"Tizenegyedik", {114, 112}, {448, 376}, {560, 376}, {208, 24, 209, 249}, true},
    {"Vége", {114, 112}, {344, 368}, {}, {}, false},
};

inline constexpr const Window& StartWindow = AllWindows[0];
// Question windows 1 to 11, from QuestionWindows[0].
inline constexpr const Window* QuestionWindows = AllWindows + 1;
inline constexpr const Window& ResultWindow = AllWindows[12];

// The start window's two lines, the task and the hint: top-left in the
// client area.
inline constexpr QPoint TaskPlace{144, 81};
inline constexpr QPoint HintPlace{240, 192};

// How a pupil closes the verdict box.
enum class Dismiss { Enter, Escape, Space, ClickOk, CloseFrame };

}  // namespace facts
