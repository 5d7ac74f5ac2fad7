/*
 * Defines the global owner of the design's document object; it starts empty.
 */
#include "shell/DesignDocumentObject.h"

#include "shell/clsMain.h"

std::unique_ptr<clsMain> g_objMain;
