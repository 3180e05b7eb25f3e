#pragma once
// A page showing every list control with sample data, so they can be looked at together.
class QWidget;

QWidget* MakeListControlsGalleryPage(QWidget* parent);
