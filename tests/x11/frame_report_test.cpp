// The build's program on an X server whose window manager the test plays
// itself: it reports a frame of nothing for a moment before the real one,
// as KWin 6 does on a busy machine, and each window must end at its
// designed place.
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QMargins>
#include <QRect>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "Processes.h"
#include "XcbHelpers.h"
#include "support/QuizFacts.h"

std::ostream& operator<<(std::ostream& out, const QRect& rect) {
  return out << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}

namespace {

constexpr QMargins RealFrame{1, 36, 1, 1};  // left, top, right, bottom

using xcb::Take;

// The window's client area as the program should have placed it: its
// designed outer frame less the real frame.
QRect Designed(const facts::Window& window) {
  return QRect(window.place, facts::FrameSize).marginsRemoved(RealFrame);
}

// A window manager that does no more than the test needs: it maps what is
// to be mapped, places what asks to be placed, says which frame a window
// has, and pings a window to know that its client has handled all before.
class OwnManager {
 public:
  explicit OwnManager(const QString& display)
      : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    constexpr std::array<std::string_view, 4> names{"_NET_FRAME_EXTENTS", "WM_PROTOCOLS", "_NET_WM_PING",
                                                    "_NET_SUPPORTED"};
    const auto atoms = xcb::Intern(connection_, names);
    extents_ = atoms[0];
    protocols_ = atoms[1];
    ping_ = atoms[2];
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto taken = xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    ready_ = !Take(xcb_request_check(connection_, taken));
    const xcb_atom_t supported[] = {extents_};
    xcb::SetProperty(connection_, root_, atoms[3], XCB_ATOM_ATOM, supported);
    xcb_flush(connection_);
  }
  ~OwnManager() { xcb_disconnect(connection_); }
  OwnManager(const OwnManager&) = delete;
  OwnManager& operator=(const OwnManager&) = delete;

  bool Ready() const { return ready_; }

  // The next window the program asks to map, mapped with a report of no
  // frame already on it: the program reads that as it hears of the mapping.
  std::optional<xcb_window_t> MapNextWithNoFrame() {
    std::optional<xcb_window_t> mapped;
    Handle([&](const xcb_generic_event_t& event) {
      if ((event.response_type & 0x7f) != XCB_MAP_REQUEST) return false;
      mapped = reinterpret_cast<const xcb_map_request_event_t&>(event).window;
      SetFrame(*mapped, QMargins());
      xcb_map_window(connection_, *mapped);
      xcb_flush(connection_);
      return true;
    });
    return mapped;
  }

  void SetFrame(xcb_window_t window, QMargins frame) {
    const std::uint32_t sides[] = {static_cast<std::uint32_t>(frame.left()), static_cast<std::uint32_t>(frame.right()),
                                   static_cast<std::uint32_t>(frame.top()), static_cast<std::uint32_t>(frame.bottom())};
    xcb::SetProperty(connection_, window, extents_, XCB_ATOM_CARDINAL, sides);
    xcb_flush(connection_);
  }

  // Waits until the window's client has answered a ping, which it does
  // once it has handled every event before it.
  bool CaughtUp(xcb_window_t window) {
    xcb::SendMessage(connection_, window, XCB_EVENT_MASK_NO_EVENT, window, protocols_, {ping_, ++pings_, window});
    xcb_flush(connection_);
    return Handle([&](const xcb_generic_event_t& event) {
      if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
      const auto& answer = reinterpret_cast<const xcb_client_message_event_t&>(event);
      return answer.type == protocols_ && answer.data.data32[0] == ping_ && answer.data.data32[1] == pings_;
    });
  }

  // The client area; the window is a child of the root, not reparented.
  std::optional<QRect> Client(xcb_window_t window) {
    const auto geometry = Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry) return std::nullopt;
    return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
  }

 private:
  // Handles events, placing every window that asks to be placed, until
  // `wanted` takes one; for half a minute at most.
  template <class Wanted>
  bool Handle(Wanted wanted) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (const auto event = xcb::NextEvent(connection_, deadline)) {
      if ((event->response_type & 0x7f) == XCB_CONFIGURE_REQUEST) Place(reinterpret_cast<const xcb_configure_request_event_t&>(*event));
      if (wanted(*event)) return true;
    }
    return false;
  }

  void Place(const xcb_configure_request_event_t& request) {
    std::array<std::uint32_t, 7> values{};
    std::size_t count = 0;
    const auto add = [&](std::uint16_t field, std::uint32_t value) {
      if (request.value_mask & field) values[count++] = value;
    };
    add(XCB_CONFIG_WINDOW_X, static_cast<std::uint32_t>(request.x));
    add(XCB_CONFIG_WINDOW_Y, static_cast<std::uint32_t>(request.y));
    add(XCB_CONFIG_WINDOW_WIDTH, request.width);
    add(XCB_CONFIG_WINDOW_HEIGHT, request.height);
    add(XCB_CONFIG_WINDOW_BORDER_WIDTH, request.border_width);
    add(XCB_CONFIG_WINDOW_SIBLING, request.sibling);
    add(XCB_CONFIG_WINDOW_STACK_MODE, request.stack_mode);
    xcb_configure_window(connection_, request.window, request.value_mask, values.data());
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t extents_ = XCB_ATOM_NONE, protocols_ = XCB_ATOM_NONE, ping_ = XCB_ATOM_NONE;
  std::uint32_t pings_ = 0;
  bool ready_ = false;
};

TEST(AFrameOfNothingReportedFirst, GivesWayToTheRealFrameAndNoWindowStandsAsIfFrameless) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  Background server(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                    environment);
  const std::optional<QString> number = server.FirstLine();
  ASSERT_TRUE(number) << "Xvfb did not start";
  const QString display = QLatin1Char(':') + number->trimmed();
  OwnManager manager(display);
  ASSERT_TRUE(manager.Ready()) << "another window manager holds " << display.toStdString();

  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  Background program(QStringLiteral(SZAMITOGEP_PATH), {}, environment);

  // The start window: no frame is known yet, so the frame of nothing is
  // taken, and the real one after it.
  const std::optional<xcb_window_t> start = manager.MapNextWithNoFrame();
  ASSERT_TRUE(start) << "the start window is never mapped (the program: " << program.Ending().toStdString() << ")";
  ASSERT_TRUE(manager.CaughtUp(*start));
  manager.SetFrame(*start, RealFrame);
  ASSERT_TRUE(manager.CaughtUp(*start));
  const QRect startClient = manager.Client(*start).value_or(QRect());
  EXPECT_EQ(startClient, Designed(facts::StartWindow));

  // "Kezd": the first question window comes, of a kind now known to be
  // framed; the frame of nothing is passed over, so it never stands as if
  // it had none.
  const QPoint kezd = startClient.topLeft() + facts::StartWindow.button +
                      QPoint(facts::ButtonSize.width(), facts::ButtonSize.height()) / 2;
  ASSERT_TRUE(RunTool(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(kezd.x()), QString::number(kezd.y()),
                       QStringLiteral("click"), QStringLiteral("1")},
                      environment)
                  .Succeeded());
  const std::optional<xcb_window_t> first = manager.MapNextWithNoFrame();
  ASSERT_TRUE(first) << "the first question window is never mapped";
  ASSERT_TRUE(manager.CaughtUp(*first));
  EXPECT_EQ(manager.Client(*first).value_or(QRect()), Designed(facts::QuestionWindows[0]));
  manager.SetFrame(*first, RealFrame);
  ASSERT_TRUE(manager.CaughtUp(*first));
  EXPECT_EQ(manager.Client(*first).value_or(QRect()), Designed(facts::QuestionWindows[0]));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
