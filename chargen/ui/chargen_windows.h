#pragma once
// Hands the character model and the other windows the character generation
// windows they open: the deity and domain selection and the profession wizard.
void InstallChargenWindows();
