#include "Avvio.h"

int main(int argc, char** argv)
{
    return volterna::avvia(argc, argv);
}
