#pragma once
// Every common control with sample data, in one window of two tabs, so the
// controls can be looked at together.
class QWidget;

QWidget* MakeControlGallery();
