#pragma once
// The program's entry: registration-only runs, the application's start, its
// message loop and its end; returns the process exit code.
int VellumarMain(int argc, char** argv);
