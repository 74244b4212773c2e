// The set a file declares itself in, found where the programs that read the file look for it,
// by any name ICU knows the set by, Emacs's and Vim's own names included.
#include <gtest/gtest.h>

#include <string>

#include "content/guess/Declarations.h"

namespace quillet {
namespace {

struct Declaration {
  const char* start;  // the file's first bytes
  const char* name;   // the set declared, by its standard name; "" for none
  const char* where;
};

TEST(Declarations, AreFoundWhereTheirReadersLookForThem) {
  const Declaration cases[] = {
      {"<?xml version=\"1.0\" encoding='Shift_JIS'?>\n<a/>", "Shift_JIS", "an XML declaration"},
      {"<!DOCTYPE html><html><head><META CHARSET=\"euc-kr\">", "EUC-KR", "an HTML meta tag"},
      {"<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">",
       "KOI8-R", "an HTML meta tag"},
      {"@charset \"windows-1251\";\nbody {}", "windows-1251", "a CSS @charset"},
      {";; -*- mode: lisp; coding: iso-latin-2-unix -*-\n", "ISO-8859-2", "a coding: line"},
      {"#!/usr/bin/python\n# -*- coding: latin-1 -*-\n", "ISO-8859-1", "a coding: line"},
      {"# vim: set fileencoding=cp1250 :\n", "windows-1250", "a Vim modeline"},
      {"<?xml version=\"1.0\" encoding=\"no-such-set\"?>", "", ""},
      {"line one\nline two\n# coding: latin-1 on the third line\n", "", ""},
      {"no declaration here, charset or not\n", "", ""},
  };
  for (const Declaration& c : cases) {
    const std::string start = c.start;
    const auto declared =
        DeclaredCharsetOf({reinterpret_cast<const std::uint8_t*>(start.data()), start.size()});
    if (*c.name == '\0') {
      EXPECT_FALSE(declared) << c.start;
      continue;
    }
    ASSERT_TRUE(declared) << c.start;
    EXPECT_EQ(declared->name, c.name) << c.start;
    EXPECT_EQ(declared->where, c.where) << c.start;
  }
}

}  // namespace
}  // namespace quillet
