#include "Avvio.h"
#include "InEsecuzione.h"

int main(int argc, char** argv)
{
    volterna::segnalaInEsecuzione();
    return volterna::avvia(argc, argv);
}
