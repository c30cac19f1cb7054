// Start-up, event loop and exit of Volterna.
#pragma once

#include "Unit1.h"
#include "Unit2.h"

namespace volterna {

class Applicazione;

// Name, version, resources, look and accessibility of the application
// object. Call once, before any window is created.
void preparaApplicazione(Applicazione& app);

// The windows: the main window (closing it ends the program), and the about
// box, its child, built hidden the first time it is needed. They set the
// global window objects Form1 and Form2 for as long as they live.
class Finestre {
public:
    Finestre();
    ~Finestre();
    Finestre(const Finestre&) = delete;
    Finestre& operator=(const Finestre&) = delete;

    TForm1& principale() { return principale_; }
    TForm2& informazioni() { return principale_.informazioni(); }

private:
    TForm1 principale_;
};

// Runs the whole program and returns its exit code. The arguments are not
// read, and Qt is not given them.
int avvia(int& argc, char** argv);

}  // namespace volterna
