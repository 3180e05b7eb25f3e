#pragma once
// The picture of the splash window and the about box, drawn in code.
#include <QImage>

constexpr int kSplashWidth = 300;
constexpr int kSplashHeight = 328;
// The foot of the picture stays plain: the progress text frame is painted there.
constexpr int kSplashProgressTop = 285;

// The 300 x 328 picture: a die, the program's name and what it is for.
QImage DrawSplashPicture();
