#pragma once
// What the configuration editor pages share about the window around them:
// marking the configuration changed.

class QWidget;

// A page (or a control on one) stored an edit into the configuration: the
// editor window around it marks it changed; without a window the
// configuration's flag is set directly.
void MarkConfigurationEdited(QWidget* from);
