#include "DesignDocumentObject.h"

#include "clsMain.h"

std::unique_ptr<clsMain> g_objMain;
