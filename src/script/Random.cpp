#include "script/Random.h"

namespace skarrow {

float Random::nextScripted() {
  float v = scripted_.front();
  scripted_.pop_front();
  return v;
}

}  // namespace skarrow
