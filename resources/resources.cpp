// The resource library's own translation unit: the resource data itself is
// compiled from the lists in CMakeLists.txt.
namespace zt::resources {
int anchor = 0;
}
