#pragma once

#include <vector>

#include "WindowClass.h"

class TControl;
class TForm;
class TObject;

// What a window class publishes to its layout: the names and types of its
// controls and handlers, and how to set each control member and call each
// handler, in the order of `offer`. The build writes one for every window
// class of the window code from its header; a test writes its own.
struct PublishedClass {
  design::WindowClass offer;
  std::vector<void (*)(TForm& form, TControl& control)> setMember;
  std::vector<void (*)(TForm& form, TObject* sender)> callHandler;
};

// The published members and handlers of `Form`, specialised for each class.
template <class Form>
const PublishedClass& Published();
