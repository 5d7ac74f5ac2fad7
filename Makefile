# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test build-release build-asan setup clean

setup:
	./scripts/setup

build-release: setup
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: setup
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build-release
	./build/release/bin/VXDesign

# Tests never see the user's real settings: a fresh per-user folder for every run.
test: build-asan
	@tmp=$$(mktemp -d) && \
	XDG_CONFIG_HOME=$$tmp QT_QPA_PLATFORM=offscreen ctest --preset asan -j $(JOBS); \
	rc=$$?; rm -rf $$tmp; exit $$rc

clean:
	rm -rf build
