# The Windows build: cross-built with MinGW-w64 and tested under Wine,
# against the POSIX build of the same tree.
WINDOWS_BUILD ?= build-windows
WINDOWS_EXE   := $(WINDOWS_BUILD)/vellumorascopia.exe

TEST_PARTS += test-windows
.PHONY: build-windows run-windows test-windows clean-windows

build-windows:
	@scripts/ensure-deps.sh windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELLUM_WERROR=ON \
	  -DVELLUM_WINDOWS_TEST_PROGRAMS=ON
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The viewer under Wine, in this terminal.
run-windows: build-windows
	scripts/run-windows.sh $(WINDOWS_EXE) $(WINDOWS_BUILD)/wine

# The POSIX reference is the Release build of "make build".
test-windows: build build-windows
	tests/windows/run_all.sh $(BUILD)/vellumorascopia $(WINDOWS_EXE) $(WINDOWS_BUILD)/wine

clean: clean-windows
clean-windows:
	rm -rf $(WINDOWS_BUILD)
