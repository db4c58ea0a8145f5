pragma Singleton
import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

Lumo.BasicThemeDefinition {
    textColor: "#00ffff"
}
