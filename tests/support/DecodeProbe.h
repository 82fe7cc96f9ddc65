#pragma once

// How many decodings libjpeg has started in this process, counted from
// outside the program: a program linked with DecodeProbe.cpp has its calls
// of jpeg_start_decompress pass through the probe on their way to libjpeg.
int DecodingsStarted();
