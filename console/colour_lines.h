#ifndef VELLUM_CONSOLE_COLOUR_LINES_H
#define VELLUM_CONSOLE_COLOUR_LINES_H

// Coloured text for a file or a pipe.  A pager such as "less -R" shows each
// line in the colours set on that line alone, so the colours in force are
// written again at the start of every line.  Sits in front of the stream
// buffer that does the writing; keeps no text of its own.

#include <streambuf>
#include <string>

class ColourEachLineBuf : public std::streambuf {
public:
  explicit ColourEachLineBuf(std::streambuf *next) : next_(next) {}

  // The SGR sequence of the colours from here on: written now, and again
  // at the start of each line after this one.
  void setColour(const std::string &sequence);

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char *text, std::streamsize size) override;
  int sync() override { return next_->pubsync(); }

private:
  bool startLine();

  std::streambuf *next_;
  std::string colour_;
  bool lineStart_ = false;
};

#endif
