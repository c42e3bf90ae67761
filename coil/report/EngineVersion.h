#pragma once
// The engine library's own version numbers (major, minor, revision), shown
// on the result sheet as clCalcComuni::Version ("V1R1M8" for 1.01.0008).
namespace OndrixCoil {

inline constexpr int kEngineVersionMajor = 1;
inline constexpr int kEngineVersionMinor = 1;
inline constexpr int kEngineVersionRevision = 8;

} // namespace OndrixCoil
