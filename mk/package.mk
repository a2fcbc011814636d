# The packages as part of "make test": the Debian package and the RPM from
# a Release build, the Windows zip from the MinGW build, each built and
# checked (the zip under Wine).

TEST_PARTS += test-package

PACKAGE_BUILD ?= build-package
PREFIX        ?= /usr/local

.PHONY: test-package install package clean-package

# The MinGW build first, with what it needs; then what the packages need.
test-package: build-windows
	@scripts/ensure-deps.sh package
	JOBS=$(JOBS) scripts/check-package.sh $(PACKAGE_BUILD) $(WINDOWS_BUILD)

# The program, its manual page and its completions under $(PREFIX) (bin/,
# share/man/man1/, and where bash, zsh and fish look under share/).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The .deb and the .rpm, built and checked, left in $(PACKAGE_BUILD)/; the
# zip in $(WINDOWS_BUILD)/.
package: test-package

clean: clean-package
clean-package:
	rm -rf $(PACKAGE_BUILD)
