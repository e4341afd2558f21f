/*
 * Runs a small Wayland server on a thread of its own and records what a client's toplevel asks
 * for. Requests are told apart by name in one dispatcher per interface, and those without an
 * effect here end in handled(). Each wl_surface starts a new Toplevel state; the xdg_surface, the
 * xdg_toplevel and the decoration made from it join that same state. The first commit with both
 * roles present copies the requests into the Record and answers with configure events. The
 * Record's mutex is what lets lastAsked() read from another thread.
 */
#include "client_side_decorations_compositor.h"

#include <wayland-server-core.h>
#include <wayland-server-protocol.h>

#include <QFile>
#include <cstring>
#include <memory>
#include <mutex>

#include "xdg-decoration-unstable-v1-server-protocol.h"
#include "xdg-shell-server-protocol.h"

// The mutex guards last, which configure() writes on the display's thread and lastAsked() reads on
// the caller's.
struct ClientSideDecorationsCompositor::Record {
    std::mutex mutex;
    std::optional<Asked> last;
};

// The user data of one global. bind() receives it as a raw pointer, so it must keep its address
// and live as long as the display: served_ therefore holds each one by unique_ptr, which a growing
// vector does not move.
struct ClientSideDecorationsCompositor::Served {
    const wl_interface* interface;
    std::shared_ptr<Record> record;
};

namespace {

using Asked = ClientSideDecorationsCompositor::Asked;
using Record = ClientSideDecorationsCompositor::Record;

// What a surface has become: the roles and decoration a client gave it, and
// what it asked of them.
struct Toplevel {
    std::shared_ptr<Record> record;
    wl_resource* xdgSurface = nullptr;
    wl_resource* toplevel = nullptr;
    wl_resource* decoration = nullptr;
    Asked asked;
    // Set by the first commit that finds both roles; later commits then send and record nothing.
    bool configured = false;
};

// Every object of a surface's family holds the surface's state, and forgets
// itself there when it goes, in whatever order a client's end takes them.
struct Held {
    std::shared_ptr<Toplevel> state;
    // The pointer in the state to clear when the object goes; null for objects the state does not
    // point to, such as surfaces, regions and bound globals.
    wl_resource* Toplevel::* field;
};

// Works for resources made by make() or bind(), which attach a Held. A reference into the state
// stays valid after the returned pointer is gone, because the resource's own Held keeps the state
// alive until the resource is destroyed.
std::shared_ptr<Toplevel> stateOf(wl_resource* resource) {
    return static_cast<Held*>(wl_resource_get_user_data(resource))->state;
}

// Called by libwayland when a resource is destroyed, by request or with its client. Clearing the
// field keeps configure() from sending events to an object that is gone; the state itself goes
// with its last Held.
void release(wl_resource* resource) {
    auto* held = static_cast<Held*>(wl_resource_get_user_data(resource));
    if (held->field != nullptr) {
        held->state.get()->*held->field = nullptr;
    }
    delete held;
}

// Creates the object under the id the client chose, at its parent's version, and ties it to the
// state. A null field leaves the state without a pointer to it.
wl_resource* make(wl_resource* parent, const wl_interface* interface, std::uint32_t id, wl_dispatcher_func_t dispatch,
                  std::shared_ptr<Toplevel> state, wl_resource* Toplevel::* field) {
    wl_resource* resource =
        wl_resource_create(wl_resource_get_client(parent), interface, wl_resource_get_version(parent), id);
    if (resource == nullptr) {
        wl_resource_post_no_memory(parent);
        return nullptr;
    }
    if (field != nullptr) {
        // Must come before the state is moved into the Held below, which leaves this pointer
        // empty.
        state.get()->*field = resource;
    }
    wl_resource_set_dispatcher(resource, dispatch, nullptr, new Held{std::move(state), field}, &release);
    return resource;
}

// By name: libwayland-server's headers give no request opcodes.
bool named(const wl_message* message, const char* name) {
    return std::strcmp(message->name, name) == 0;
}

wl_resource* resourceOf(wl_argument argument) {
    return reinterpret_cast<wl_resource*>(argument.o);
}

// Requests this compositor has no use for are taken and dropped, but one
// that would make an object it does not serve is refused, as the client
// would otherwise talk to an object that does not exist.
int handled(wl_resource* resource, const wl_message* message, bool done) {
    if (named(message, "destroy")) {
        // Runs release() and may free the state, so dispatchers call handled() last, after they
        // have used what they hold of it.
        wl_resource_destroy(resource);
    } else if (!done && std::strchr(message->signature, 'n') != nullptr) {
        // An 'n' in a signature marks an argument that names a new object. For example,
        // xdg_surface.get_popup carries one and ends here, while get_toplevel passes done as true
        // and does not. The error ends the client's connection.
        wl_resource_post_error(resource, 0, "%s is not served here", message->name);
    }
    return 0;
}

// Does nothing until the surface has both an xdg_surface and an xdg_toplevel, so a commit made
// before the roles exist does not use up the one configure.
void configure(wl_resource* surface) {
    const std::shared_ptr<Toplevel> state = stateOf(surface);
    if (state->toplevel == nullptr || state->xdgSurface == nullptr || state->configured) {
        return;
    }
    state->configured = true;
    {
        // Held just for the copy, so a reader of lastAsked() never waits for the events below.
        const std::lock_guard lock(state->record->mutex);
        state->record->last = state->asked;
    }
    // A mode the client set is sent back unchanged; after unset_mode, or with no set_mode at all,
    // the client side mode is sent.
    if (state->decoration != nullptr) {
        zxdg_toplevel_decoration_v1_send_configure(
            state->decoration, state->asked.mode.value_or(ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE));
    }
    wl_array states;
    wl_array_init(&states);
    // A size of 0 by 0 leaves the size to the client, and the empty array says that no state such
    // as maximized or activated applies.
    xdg_toplevel_send_configure(state->toplevel, 0, 0, &states);
    wl_array_release(&states);
    // Comes last: in xdg-shell this event closes the group of configure events before it, and its
    // serial is the one the client acknowledges.
    xdg_surface_send_configure(state->xdgSurface,
                               wl_display_next_serial(wl_client_get_display(wl_resource_get_client(surface))));
}

int dispatchOther(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument*) {
    return handled(static_cast<wl_resource*>(target), message, false);
}

int dispatchToplevel(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* arguments) {
    auto* toplevel = static_cast<wl_resource*>(target);
    Asked& asked = stateOf(toplevel)->asked;
    if (named(message, "set_app_id")) {
        // Copied into a std::string, as the argument's text lasts only for the dispatch.
        asked.appId = arguments[0].s;
    } else if (named(message, "set_min_size")) {
        asked.minimumSize = QSize(arguments[0].i, arguments[1].i);
    } else if (named(message, "set_max_size")) {
        asked.maximumSize = QSize(arguments[0].i, arguments[1].i);
    }
    return handled(toplevel, message, false);
}

int dispatchDecoration(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* arguments) {
    auto* decoration = static_cast<wl_resource*>(target);
    Asked& asked = stateOf(decoration)->asked;
    if (named(message, "set_mode")) {
        asked.mode = arguments[0].u;
    } else if (named(message, "unset_mode")) {
        asked.mode.reset();
    }
    return handled(decoration, message, false);
}

int dispatchSurface(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument*) {
    auto* surface = static_cast<wl_resource*>(target);
    if (named(message, "commit")) {
        configure(surface);
    }
    return handled(surface, message, false);
}

int dispatchCompositor(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* arguments) {
    auto* compositor = static_cast<wl_resource*>(target);
    const bool surface = named(message, "create_surface");
    const bool done = surface || named(message, "create_region");
    // A new state shares only the record with the compositor object. Regions get one too, since
    // release() and stateOf() expect a Held on each resource.
    const auto fresh = [compositor] {
        auto state = std::make_shared<Toplevel>();
        state->record = stateOf(compositor)->record;
        return state;
    };
    if (surface) {
        make(compositor, &wl_surface_interface, arguments[0].n, &dispatchSurface, fresh(), nullptr);
    } else if (done) {
        make(compositor, &wl_region_interface, arguments[0].n, &dispatchOther, fresh(), nullptr);
    }
    return handled(compositor, message, done);
}

int dispatchXdgSurface(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* arguments) {
    auto* xdgSurface = static_cast<wl_resource*>(target);
    const bool done = named(message, "get_toplevel");
    if (done) {
        make(xdgSurface, &xdg_toplevel_interface, arguments[0].n, &dispatchToplevel, stateOf(xdgSurface),
             &Toplevel::toplevel);
    }
    return handled(xdgSurface, message, done);
}

int dispatchWmBase(const void*, void* target, std::uint32_t, const wl_message* message, wl_argument* arguments) {
    auto* wmBase = static_cast<wl_resource*>(target);
    const bool done = named(message, "get_xdg_surface");
    if (done) {
        // The second argument is the wl_surface, whose state the new object joins; that is how a
        // commit on the surface later finds its roles.
        make(wmBase, &xdg_surface_interface, arguments[0].n, &dispatchXdgSurface, stateOf(resourceOf(arguments[1])),
             &Toplevel::xdgSurface);
    }
    return handled(wmBase, message, done);
}

int dispatchDecorationManager(const void*, void* target, std::uint32_t, const wl_message* message,
                              wl_argument* arguments) {
    auto* manager = static_cast<wl_resource*>(target);
    const bool done = named(message, "get_toplevel_decoration");
    if (done) {
        // Here the second argument is the xdg_toplevel, which already shares the surface's state.
        make(manager, &zxdg_toplevel_decoration_v1_interface, arguments[0].n, &dispatchDecoration,
             stateOf(resourceOf(arguments[1])), &Toplevel::decoration);
    }
    return handled(manager, message, done);
}

// The dispatcher is a template parameter because a bind callback has a single data pointer, and
// that one carries the Served.
template <wl_dispatcher_func_t dispatch>
void bind(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
    const auto* served = static_cast<const ClientSideDecorationsCompositor::Served*>(data);
    wl_resource* resource = wl_resource_create(client, served->interface, version, id);
    if (resource == nullptr) {
        wl_client_post_no_memory(client);
        return;
    }
    // A bound global has no surface behind it; its state exists to carry the record on to the
    // surfaces made from it.
    auto state = std::make_shared<Toplevel>();
    state->record = served->record;
    wl_resource_set_dispatcher(resource, dispatch, nullptr, new Held{std::move(state), nullptr}, &release);
}

}  // namespace

ClientSideDecorationsCompositor::ClientSideDecorationsCompositor(const QString& socketPath)
    : record_(std::make_shared<Record>()), display_(wl_display_create()) {
    if (display_ == nullptr) {
        return;
    }
    const auto offer = [this](const wl_interface* interface, int version, wl_global_bind_func_t bind) {
        served_.push_back(std::make_unique<Served>(Served{interface, record_}));
        return wl_global_create(display_, interface, version, served_.back().get(), bind) != nullptr;
    };
    // The chain stops at the first failure, leaving listening_ false and no thread started.
    // Globals and socket are in place before the thread runs, so the display is not changed from
    // two threads during setup.
    listening_ = offer(&wl_compositor_interface, 4, &bind<&dispatchCompositor>) &&
                 offer(&xdg_wm_base_interface, 1, &bind<&dispatchWmBase>) &&
                 offer(&zxdg_decoration_manager_v1_interface, 1, &bind<&dispatchDecorationManager>) &&
                 wl_display_add_socket(display_, QFile::encodeName(socketPath).constData()) == 0;
    if (listening_) {
        thread_ = std::thread([display = display_] { wl_display_run(display); });
    }
}

ClientSideDecorationsCompositor::~ClientSideDecorationsCompositor() {
    if (display_ == nullptr) {
        return;
    }
    if (thread_.joinable()) {
        wl_display_terminate(display_);
        // The loop must have ended before the clients are destroyed here, as that runs release()
        // on states the dispatchers use.
        thread_.join();
    }
    // wl_display_destroy() does not end clients itself; this call frees their resources and each
    // Held first.
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
}

std::optional<ClientSideDecorationsCompositor::Asked> ClientSideDecorationsCompositor::lastAsked() const {
    const std::lock_guard lock(record_->mutex);
    // The copy is made before the lock is released.
    return record_->last;
}
