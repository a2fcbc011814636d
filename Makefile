# Two entry points: "make run" builds and starts the viewer, "make test"
# builds everything with the sanitizers and runs every test.
BUILD      ?= build
TEST_BUILD ?= build-test
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run build test test-native golden clean

# Every part of the test suite; each of these files adds its own.
.DEFAULT_GOAL := run
TEST_PARTS := test-native
include mk/clang.mk mk/bench-fuzz.mk mk/windows.mk mk/package.mk mk/screenshots.mk

run: build
	./$(BUILD)/vellumorascopia

build:
	@scripts/ensure-deps.sh
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

test: $(TEST_PARTS)

test-native:
	@scripts/ensure-deps.sh test
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVELLUM_SANITIZE=ON -DVELLUM_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

# Writes the golden files in tests/golden/ anew from the program, after a
# change meant to alter what it draws; the tests compare them byte for byte.
golden: build
	@scripts/ensure-deps.sh golden
	tests/e2e/golden.py --write $(BUILD)/vellumorascopia

clean:
	rm -rf $(BUILD) $(TEST_BUILD)
