// Start-up, event loop and exit of Volterna.
#pragma once

#include "Unit1.h"
#include "Unit2.h"

namespace volterna {

class Applicazione;

// Name, version, resources, look and accessibility of the application
// object. Call once, before any window is created.
void preparaApplicazione(Applicazione& app);

// The two windows in start-up order: the main window first (closing it ends
// the program), then the about box, which stays hidden. They set the global
// window objects Form1 and Form2 for as long as they live. The main window is
// held here; the about box is its child and goes with it.
class Finestre {
public:
    Finestre();
    ~Finestre();
    Finestre(const Finestre&) = delete;
    Finestre& operator=(const Finestre&) = delete;

    TForm1& principale() { return principale_; }
    TForm2& informazioni() { return *informazioni_; }

private:
    TForm1 principale_;
    TForm2* informazioni_;
};

// Runs the whole program and returns its exit code.
int avvia(int& argc, char** argv);

}  // namespace volterna
