#pragma once
// Starting the platform: programs hand their main() over to it.

// Starts Qt, names the application after the executable, runs the app
// object's InitInstance and, if that returns true, the message loop.
int PlatformMain(int argc, char** argv);

// Starts Qt for a test program, with message boxes and modal dialogs that
// never wait for a person unless a test answers them itself.
void PlatformStartForTests(int argc, char** argv);
// Ends Qt before main returns.
void PlatformStopForTests();
