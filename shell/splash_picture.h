#pragma once
#include <QImage>
QImage DrawSplashPicture();
