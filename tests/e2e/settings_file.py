"""The "Config.xml" of the scenarios: a file as Korvane writes it, and its values as read back.

    settings_file.values(path)["OSK"]["EdgeCount"]   # "12"
"""

import xml.etree.ElementTree as ElementTree

ID_OPTION = 32793
ID_EXIT = 32789

# A file Korvane wrote, with values unlike the defaults; "{folder}" is the program folder.
STORED = (
    '<?xml version="1.0" ?>\r\n'
    '<KRV>\r\n'
    '    <Config Version="0.9">\r\n'
    '        <!-- Settings for Config -->\r\n'
    '        <General AutoStart="0" TrayIcon="0" Transparent="70" />\r\n'
    '        <Sounds EnableSounds="0" SoundIndex="1" />\r\n'
    '        <OSK DisplaySenseEdge="1" EdgeCount="16" KeySize="48" LayoutStartAngle="-90" />\r\n'
    '        <Theme BackgroundPicture="{folder}Background\\KorvLogo.png" FontName="Courier New" FontIsBold="1"'
    ' FontIsItalic="0" FontSize="11" CharFontName="Tahoma" CharFontIsBold="0" CharFontIsItalic="0"'
    ' CharFontSize="15" ClockTheme="{folder}Clock\\trad.png" IsShowSecondHand="1" />\r\n'
    '    </Config>\r\n'
    '</KRV>\r\n')


def values(path):
    """{element: {attribute: text}} of the settings element's children."""
    root = ElementTree.parse(path).getroot()
    return {element.tag: element.attrib for element in root[0]}
