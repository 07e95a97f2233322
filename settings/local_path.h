#pragma once

#include <string>
#include <string_view>

namespace tallimo::LocalPath {

// Paths travel through the program as UTF-16 text, but the file system names
// files with bytes that need not be UTF-8 (a Latin-1 name from an old disk).
// A byte that is not part of valid UTF-8 is kept as the lone surrogate
// U+DC80..U+DCFF, so that the path comes back to the very same bytes when the
// file is opened.

// The UTF-16 text of a path as the system gives it.
std::u16string FromBytes(std::string_view bytes);

// The bytes to hand to the system for a path. A lone surrogate that does not
// stand for a byte becomes U+FFFD, which names no file made by FromBytes.
std::string ToBytes(std::u16string_view path);

// The path as a person reads it: kept bytes show as U+FFFD.
std::u16string Readable(std::u16string_view path);

// The file name part of a path: what follows the last "/", the whole path
// when it holds no "/", and the empty text when it ends in "/".
std::u16string FileNameOf(std::u16string_view path);

} // namespace tallimo::LocalPath
