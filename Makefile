# A front door to the CMake presets; every target first installs what is missing.
PRESET ?= default
BUILD := build/$(PRESET)

.PHONY: all deps build run test fuzz bench package windows screenshots clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: build
	$(BUILD)/ui/KestConfigurationTool

test: deps
	cmake --workflow --preset default
	cmake --workflow --preset sanitize
	scripts/fuzz.sh 60
	scripts/check-package.sh

# Longer than make test's minute: FUZZ_SECONDS for each target.
FUZZ_SECONDS ?= 1200
fuzz: deps
	scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build
	cmake --build --preset $(PRESET) --target bench

package: build
	cd $(BUILD) && cpack -G DEB

# Slow the first time: it builds Qt for Windows into ~/.cache/kest-windows.
windows:
	@scripts/install-deps.sh windows
	scripts/windows/check.sh

screenshots: build
	scripts/screenshots.sh $(BUILD)/ui/KestConfigurationTool

clean:
	rm -rf build
