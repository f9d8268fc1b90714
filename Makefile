# The two commands of the README:
#   make run      install what building and running need, build the game alone (Release), start it
#   make test     install the test tools too, build everything and run every test
# and for installing:
#   make install  build the game and its desktop files, install them under PREFIX (/usr/local;
#                 with sudo unless root: PREFIX=~/.local SUDO= installs for one user)
#   make uninstall  remove what the last make install put in place (build/install_manifest.txt)
#   make package  build the Debian package (build-deb/*.deb) and check it with lintian
#   make reproducible-check  build the package in two fresh clones and compare them byte for byte
#   make test-debian13  the package installed and started, and make test, in a fresh Debian 13 root
#   make windows  the game for Windows, cross-built here (docs/windows.md): build-windows/*.zip, *-setup.exe
#   make test-windows-packages  those two played under Wine: every screen, a match, install, uninstall
#   make test-windows  the test suite built for Windows, run under Wine
BUILD_DIR ?= build
PACKAGE_DIR ?= build-deb
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=+all" dpkg-buildflags
SUDO ?= $(if $(filter 0,$(shell id -u)),,sudo)
# The builds that CMake runs with make under these targets say nothing of the folders they enter.
MAKEFLAGS += --no-print-directory

.PHONY: run test install uninstall package reproducible-check configure clean sanitize random-play test-debian13 windows test-windows-packages test-windows

# WERROR=ON turns every compiler warning into an error (CI builds so; users need not).
WERROR ?= OFF

configure:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS=ON -DKESTROVA_BUILD_BENCH=ON \
	  -DKESTROVA_WERROR=$(WERROR)

run:
	./scripts/install-deps build run
	$(MAKE) configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kestrova-soccer
	./$(BUILD_DIR)/kestrova-soccer

test:
	./scripts/install-deps build run test
	$(MAKE) configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure --no-tests=error -j $(JOBS)

install:
	./scripts/install-deps build run
	$(MAKE) configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kestrova-soccer desktop_data
	$(SUDO) cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Removes every file of CMake's list of what it installed, then the game's own documentation folder
# if that is left empty; folders shared with other programs (icons, applications) stay.
uninstall:
	@test -f $(BUILD_DIR)/install_manifest.txt || \
	  { echo "uninstall: no $(BUILD_DIR)/install_manifest.txt: nothing was installed from this build folder" >&2; exit 1; }
	xargs -r -d '\n' $(SUDO) rm -fv -- < $(BUILD_DIR)/install_manifest.txt
	sed -n 's|/kestrova-soccer/[^/]*$$|/kestrova-soccer|p' $(BUILD_DIR)/install_manifest.txt | sort -u | \
	  xargs -r -d '\n' $(SUDO) rmdir --ignore-fail-on-non-empty --

# A build of its own, laid out as Debian lays out games, with Debian's hardening flags, and
# reproducible: the same commit gives the same .deb, byte for byte, from any folder. CPack sets
# every time in the package to SOURCE_DATE_EPOCH (the last commit's time unless given); the
# compiler writes the source folder as "." (dpkg-buildflags) and the build folder as "build-deb".
package: export SOURCE_DATE_EPOCH ?= $(shell tools/source-date-epoch)
package:
	./scripts/install-deps build run package
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DKESTROVA_DEBIAN_LAYOUT=ON -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(BUILDFLAGS) --get CPPFLAGS) $$($(BUILDFLAGS) --get CXXFLAGS) \
	    -ffile-prefix-map=$(abspath $(PACKAGE_DIR))=build-deb" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(BUILDFLAGS) --get LDFLAGS)"
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/*.deb
	cd $(PACKAGE_DIR) && umask 022 && cpack  # the .deb's members get modes from the umask
	lintian --fail-on error,warning $(PACKAGE_DIR)/*.deb
	tests/package/depends.sh $(PACKAGE_DIR)/*.deb scripts/install-deps

# The same on Debian 13, from this machine: a fresh Debian 13 root (debootstrap, from the mirror this
# machine's apt uses), the package built here installed into it with apt and started under Xvfb,
# then the format check and `make test` there in a clean clone of HEAD. Needs root or sudo; takes
# about a quarter of an hour. Logs in build-debian13/.
test-debian13:
	./scripts/install-deps build run package
	WERROR=$(WERROR) scripts/test-debian13

# The game cross-built for 64-bit Windows in a Debian 13 root, with Qt and SDL2 built there from
# Debian 13's source packages and kept in a cache (/var/cache/kestrova-windows, or CACHE=...)
# keyed by their checksums: the first run takes the time of building Qt, later ones that of the
# game. Needs root or sudo. Logs in build-windows/ and the cache's logs/.
windows:
	JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows-build $(CACHE)

# The zip and the installer under Wine on Xvfb with openbox, in that root (scripts/test-windows-packages).
test-windows-packages: windows
	scripts/test-windows-packages $(CACHE)

# The test suite cross-built for Windows and run by ctest under Wine in that root (scripts/test-windows;
# what is left out there and why: docs/windows.md).
test-windows:
	JOBS=$(JOBS) WERROR=$(WERROR) scripts/test-windows $(CACHE)

# Takes minutes: two whole package builds, one after the other.
reproducible-check:
	./scripts/install-deps build run package
	tests/package/reproducible.sh .

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer (Debug) in its own folder,
# and the whole test suite run there; any report fails the run.
SANITIZE_DIR ?= build-sanitize
sanitize:
	./scripts/install-deps build run test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON \
	  -DKESTROVA_BUILD_TESTS=ON -DKESTROVA_BUILD_BENCH=OFF -DKESTROVA_WERROR=$(WERROR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/leaks.supp:print_suppressions=0 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS)

# A long random play of the whole program (seeds 1 to 3); SEED=n plays only that seed, SEED=a-b
# the seeds a to b. A long run takes minutes a seed: Qt Test's five-minute limit is lifted.
RANDOM_PLAY_STEPS ?= 100000
random-play:
	./scripts/install-deps build run test
	$(MAKE) configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target screens_tst_random_play
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 \
	  KESTROVA_RANDOM_PLAY_STEPS=$(RANDOM_PLAY_STEPS) $(if $(SEED),KESTROVA_RANDOM_PLAY_SEED=$(SEED)) \
	  ./tests/screens_tst_random_play play

clean:
	rm -rf $(BUILD_DIR) $(PACKAGE_DIR) $(SANITIZE_DIR)
