#include "engine/core/log.h"
int main() { eng::log("mirthwood"); return 0; }
