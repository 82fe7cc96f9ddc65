#pragma once

#include "NotForWindowUnits.h"

#include <functional>
#include <string>
#include <string_view>

#include "Published.h"

class TForm;

// Runs a click's handler (the application object's Dispatch).
using Dispatcher = std::function<void(const std::function<void()>& handler)>;

// Lays out a window from the text of its layout file: its own properties,
// then its controls, each bound to the member of its name that the window
// class publishes and its click to the handler of the name given, run
// through `dispatch`. Throws layout::Error naming the file and line of the
// first fault.
void LoadLayout(TForm& form, const PublishedClass& published, std::string_view text, const std::string& file,
                const Dispatcher& dispatch);
