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
};

inline constexpr Window StartWindow{"Számítógép", {192, 114}, {520, 368}, {}, {}};
inline constexpr Window ResultWindow{"Vége", {114, 112}, {344, 368}, {}, {}};

// Question windows 1 to 11.
inline constexpr Window QuestionWindows[11]{
    {"Első", {114, 112}, {440, 384}, {552, 384}, {96, 24, 417, 209}},
    {"Második", {114, 112}, {344, 360}, {480, 360}, {248, 72, 161, 121}},
    {"harmadik", {114, 112}, {440, 368}, {584, 368}, {176, 72, 217, 129}},
    {"Negyedik", {199, 112}, {424, 392}, {570, 392}, {200, 16, 249, 241}},
    {"Ötödik", {114, 112}, {456, 400}, {560, 400}, {280, 64, 145, 129}},
    {"Hatodik", {114, 112}, {424, 392}, {552, 392}, {208, 72, 241, 153}},
    {"Hetedik", {192, 114}, {456, 392}, {586, 392}, {224, 24, 201, 209}},
    {"Nyolcadik", {114, 112}, {472, 400}, {578, 400}, {256, 40, 153, 153}},
    {"Kilencedik", {114, 112}, {448, 392}, {568, 392}, {240, 16, 169, 185}},
    {"Tizedik", {114, 114}, {432, 384}, {570, 384}, {248, 16, 161, 289}},
    {"Tizenegyedik", {114, 112}, {448, 376}, {560, 376}, {208, 24, 209, 249}},
};

// The windows in the order they come, Form1 to Form13: the start window
// (0), the questions (1 to 11) and the result window (12).
inline constexpr const Window* AllWindows[13]{
    &StartWindow,         &QuestionWindows[0], &QuestionWindows[1], &QuestionWindows[2], &QuestionWindows[3],
    &QuestionWindows[4],  &QuestionWindows[5], &QuestionWindows[6], &QuestionWindows[7], &QuestionWindows[8],
    &QuestionWindows[9],  &QuestionWindows[10], &ResultWindow};

}  // namespace facts
