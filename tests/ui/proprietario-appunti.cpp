// Another program holding the clipboard, for the tests: a bare X client that
// takes the clipboard (X's CLIPBOARD selection) with the text given, says
// "pronto" on its standard output, and hands the text to whoever asks
// (UTF8_STRING, STRING, text/plain;charset=utf-8) until it ends. On its
// standard input, "prendi" makes it take the clipboard again, "chi" makes it
// say whether it still holds it ("mio") or not ("altrui"). The tests stop it
// (SIGSTOP) to make an owner that does not answer.
// Usage: proprietario-appunti TEXT
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <xcb/xcb.h>

namespace {

xcb_atom_t atomo(xcb_connection_t* x, const char* nome)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

xcb_window_t proprietario(xcb_connection_t* x, xcb_atom_t selezione)
{
    xcb_get_selection_owner_reply_t* r =
        xcb_get_selection_owner_reply(x, xcb_get_selection_owner(x, selezione), nullptr);
    const xcb_window_t w = r ? r->owner : XCB_NONE;
    std::free(r);
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    const std::string testo = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t finestra = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, finestra, schermo->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t appunti = atomo(x, "CLIPBOARD");
    const xcb_atom_t obiettivi = atomo(x, "TARGETS");
    const std::vector<xcb_atom_t> formati{atomo(x, "UTF8_STRING"), XCB_ATOM_STRING,
                                          atomo(x, "text/plain;charset=utf-8"), atomo(x, "text/plain")};

    const auto prendi = [&] {
        // As of now: never older than another program's claim.
        xcb_set_selection_owner(x, finestra, appunti, XCB_CURRENT_TIME);
        std::printf("%s\n", proprietario(x, appunti) == finestra ? "pronto" : "fallito");
        std::fflush(stdout);
    };
    prendi();

    pollfd attesi[2] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(x), POLLIN, 0}};
    for (;;) {
        xcb_flush(x);
        if (poll(attesi, 2, -1) < 0)
            continue;
        if (attesi[0].revents) {
            char riga[64] = {};
            if (read(STDIN_FILENO, riga, sizeof riga - 1) <= 0)
                break;
            if (std::strncmp(riga, "chi", 3) == 0) {
                std::printf("%s\n", proprietario(x, appunti) == finestra ? "mio" : "altrui");
                std::fflush(stdout);
            } else {
                prendi();
            }
        }
        while (xcb_generic_event_t* evento = xcb_poll_for_event(x)) {
            if ((evento->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                const auto* r = reinterpret_cast<const xcb_selection_request_event_t*>(evento);
                xcb_atom_t dove = r->property == XCB_NONE ? r->target : r->property;
                if (r->target == obiettivi) {
                    std::vector<xcb_atom_t> tutti{obiettivi};
                    tutti.insert(tutti.end(), formati.begin(), formati.end());
                    xcb_change_property(x, XCB_PROP_MODE_REPLACE, r->requestor, dove, XCB_ATOM_ATOM, 32,
                                        uint32_t(tutti.size()), tutti.data());
                } else if (std::find(formati.begin(), formati.end(), r->target) != formati.end()) {
                    xcb_change_property(x, XCB_PROP_MODE_REPLACE, r->requestor, dove, r->target, 8,
                                        uint32_t(testo.size()), testo.data());
                } else {
                    dove = XCB_NONE;
                }
                xcb_selection_notify_event_t risposta{};
                risposta.response_type = XCB_SELECTION_NOTIFY;
                risposta.time = r->time;
                risposta.requestor = r->requestor;
                risposta.selection = r->selection;
                risposta.target = r->target;
                risposta.property = dove;
                xcb_send_event(x, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&risposta));
            }
            std::free(evento);
        }
        if (xcb_connection_has_error(x))
            break;
    }
    xcb_disconnect(x);
    return 0;
}
