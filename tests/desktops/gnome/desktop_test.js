// What the game's desktop tests read of GNOME Shell and do through it, on the session bus: the
// windows as the Shell manages them, the work area, a picture of the screen, keys pressed on a
// keyboard of the Shell's own, and what a player does to a window (minimise, another workspace).
// on_gnome.sh puts it into the extension form of the Shell it runs on (legacy.js, modules.js).
const INTERFACE = `<node><interface name="org.kestrova.DesktopTest">
  <method name="Windows"><arg type="s" direction="out" name="json"/></method>
  <method name="WorkArea"><arg type="s" direction="out" name="json"/></method>
  <method name="Screenshot"><arg type="s" direction="in" name="path"/><arg type="b" direction="out" name="done"/></method>
  <method name="Key"><arg type="u" direction="in" name="keyval"/><arg type="b" direction="in" name="pressed"/></method>
  <method name="Click"><arg type="d" direction="in" name="x"/><arg type="d" direction="in" name="y"/></method>
  <method name="Minimize"><arg type="s" direction="in" name="title"/><arg type="b" direction="out" name="done"/></method>
  <method name="Activate"><arg type="s" direction="in" name="title"/><arg type="b" direction="out" name="done"/></method>
  <method name="SwitchWorkspace"><arg type="i" direction="in" name="index"/></method>
  <method name="ActiveWorkspace"><arg type="i" direction="out" name="index"/></method>
</interface></node>`;

function windowActors() {
    // GNOME 46 moved the list to the compositor.
    return global.compositor?.get_window_actors?.() ?? global.get_window_actors();
}

function findWindow(title) {
    return windowActors().map(a => a.meta_window).find(w => w.get_title() === title) ?? null;
}

class DesktopTest {
    constructor() {
        const seat = Clutter.get_default_backend().get_default_seat();
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
    }

    Windows() {
        // Bottom to top, as the Shell stacks them.
        const stacked = global.display.sort_windows_by_stacking(windowActors().map(a => a.meta_window));
        const windows = windowActors().map(actor => {
            const w = actor.meta_window;
            const frame = w.get_frame_rect();
            const buffer = w.get_buffer_rect();
            const parent = w.get_transient_for();
            return {
                title: w.get_title(),
                wmClass: w.get_wm_class(),
                client: w.get_client_type() === Meta.WindowClientType.WAYLAND ? 'wayland' : 'x11',
                type: w.get_window_type(),
                frame: [frame.x, frame.y, frame.width, frame.height],
                buffer: [buffer.x, buffer.y, buffer.width, buffer.height],
                decorated: w.decorated,
                minimized: w.minimized,
                focus: w.has_focus(),
                attached: w.is_attached_dialog(),
                transientFor: parent ? parent.get_title() : null,
                workspace: w.get_workspace() ? w.get_workspace().index() : -1,
                monitor: w.get_monitor(),
                canMinimize: w.can_minimize(),
                canMaximize: w.can_maximize(),
                demandsAttention: w.demands_attention,
                stacking: stacked.indexOf(w),
            };
        });
        return JSON.stringify(windows);
    }

    WorkArea() {
        const workspace = global.workspace_manager.get_active_workspace();
        const area = workspace.get_work_area_for_monitor(global.display.get_primary_monitor());
        return JSON.stringify([area.x, area.y, area.width, area.height]);
    }

    ScreenshotAsync([path], invocation) {
        const stream = Gio.File.new_for_path(path).replace(null, false, Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot(false, stream, (shooter, result) => {
            let done = true;
            try {
                shooter.screenshot_finish(result);
            } catch (e) {
                done = false;
            }
            stream.close(null);
            invocation.return_value(new GLib.Variant('(b)', [done]));
        });
    }

    Key(keyval, pressed) {
        this._keyboard.notify_keyval(GLib.get_monotonic_time(), keyval,
            pressed ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED);
    }

    Click(x, y) {
        const now = GLib.get_monotonic_time();
        this._pointer.notify_absolute_motion(now, x, y);
        this._pointer.notify_button(now, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
        this._pointer.notify_button(now + 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
    }

    Minimize(title) {
        const w = findWindow(title);
        if (w) w.minimize();
        return w !== null;
    }

    Activate(title) {
        const w = findWindow(title);
        if (w) w.activate(global.get_current_time());
        return w !== null;
    }

    SwitchWorkspace(index) {
        global.workspace_manager.get_workspace_by_index(index).activate(global.get_current_time());
    }

    ActiveWorkspace() {
        return global.workspace_manager.get_active_workspace_index();
    }
}

let exported = null;
let nameId = 0;

// The desktop as a player meets it once logged in, the overview closed: the name is taken then,
// which tells the test that the desktop is ready.
function ready() {
    Main.overview.hide();
    exported = Gio.DBusExportedObject.wrapJSObject(INTERFACE, new DesktopTest());
    exported.export(Gio.DBus.session, '/org/kestrova/DesktopTest');
    nameId = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.kestrova.DesktopTest',
        Gio.BusNameOwnerFlags.NONE, null, null);
}

function startTest() {
    if (Main.layoutManager._startingUp)
        Main.layoutManager.connect('startup-complete', ready);
    else
        ready();
}

function stopTest() {
    if (nameId) Gio.bus_unown_name(nameId);
    if (exported) exported.unexport();
    exported = null;
    nameId = 0;
}
