#pragma once

#include <string>

// The question pictures in pictures/ (PICTURES_DIR), for the tests.

// The file of a question's picture, such as ".../pictures/q01.jpg".
std::string PictureFile(int question);

struct CodedSize {
  int width = 0;
  int height = 0;
};

// A picture's size as pictures/codings.txt gives it.
CodedSize CodedSizeOf(int question);
