#pragma once
// The picture of the splash window and the about box, drawn in code.
#include <QImage>
#include <filesystem>

constexpr int kSplashWidth = 300;
constexpr int kSplashHeight = 328;
// The foot of the picture stays plain: the progress text frame is painted there.
constexpr int kSplashProgressTop = 285;

// The 300 x 328 picture: a die, the program's name and what it is for.
QImage DrawSplashPicture();

// Saves the drawn picture as "splash.bmp" in the folder unless a picture of
// that name is there (one that does not decode is made again), so the splash
// window loads it rather than drawing it at every start. True when it was written.
bool WriteMissingSplashPicture(const std::filesystem::path& folder);
