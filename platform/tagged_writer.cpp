/*
 * Writes integer rows as text; an empty list writes just '\n'.
 */
#include "platform/tagged_writer.h"

namespace platform {

void WriteNumberRow(std::ostream& out, std::initializer_list<std::int64_t> numbers) {
  for (auto n : numbers) out << n << ' ';
  out << '\n';
}

}  // namespace platform
