#pragma once

namespace db {

/// Data type of a field or a parameter.
enum class FieldType { Unknown, Integer, Float, String, DateTime, Blob };

} // namespace db
