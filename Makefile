# The two commands of the README:
#   make run   install what is missing, build the game (Release) and start it
#   make test  install what is missing, build everything and run every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build deps configure clean sanitize random-play

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/kestrova-soccer

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer (Debug) in its own folder,
# and the whole test suite run there; any report fails the run.
SANITIZE_DIR ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/leaks.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# A long random play of the whole program; SEED=n plays only that seed.
RANDOM_PLAY_STEPS ?= 100000
random-play: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen KESTROVA_RANDOM_PLAY_STEPS=$(RANDOM_PLAY_STEPS) \
	  $(if $(SEED),KESTROVA_RANDOM_PLAY_SEED=$(SEED)) ./tests/app_tst_random_play

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
