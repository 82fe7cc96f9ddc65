#pragma once

// Opens the application on Qt's offscreen platform, once for the run.
void StartOffscreen();
