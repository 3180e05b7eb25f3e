#pragma once
// A page showing every basic control with sample data, for looking at them together.
class QWidget;

QWidget* MakeBasicControlsGalleryPage(QWidget* parent);
