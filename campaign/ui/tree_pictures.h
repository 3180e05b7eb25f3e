#pragma once
// The campaign editor tree's pictures (bitmap 422), drawn in code: one strip of
// 30 images of 15 x 14 pixels on a transparent ground, image n at x = 15 n.
#include <QIcon>
#include <QImage>

inline constexpr int kTreeImageCount = 30;
inline constexpr int kTreeImageWidth = 15;
inline constexpr int kTreeImageHeight = 14;

// The whole strip, 450 x 14 (QImage::Format_ARGB32), drawn once and kept.
const QImage& TreeImageStrip();
// Image n of the strip; a null image outside 0 to 29.
QImage TreeImage(int index);
// The icon of an item: its image, and its selected image for the selected state.
QIcon TreeItemIcon(int image, int selectedImage);
