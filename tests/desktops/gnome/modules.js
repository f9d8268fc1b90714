// The extension as GNOME Shell 45 and later load one; desktop_test.js stands for the line below.
import Clutter from 'gi://Clutter';
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

// @@DESKTOP_TEST@@

export default class DesktopTestExtension extends Extension {
    enable() {
        startTest();
    }

    disable() {
        stopTest();
    }
}
